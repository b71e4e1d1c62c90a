/*
 * Puts the platform sprite kinds into one engine drawing tree under an empty root, and keeps a
 * process-wide pointer to the GUI scene. Each add and remove method unwraps its sprite to the
 * engine sprite and goes through AddEngineSprite or RemoveEngineSprite. Draw draws the root and,
 * through it, every child.
 */
#include "platform/hxCSceneRT.h"

#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCParticleSpriteRT.h"
#include "platform/hxCSpriteRT.h"
#include "platform/hxCTextSpriteRT.h"

namespace {
hxCSceneRT*& GuiScene() {
    // A function-local static holds the GUI scene pointer; it is null until hxSetGuiScene is
    // called.
    static hxCSceneRT* scene = nullptr;
    return scene;
}
} // namespace

hxCSceneRT* hxGetGuiScene() {
    return GuiScene();
}
void hxSetGuiScene(hxCSceneRT* scene) {
    GuiScene() = scene;
}

std::shared_ptr<hxCSceneRT> NewScene() {
    return std::make_shared<hxCSceneRT>();
}

hxCSceneRT::hxCSceneRT() : root(std::make_shared<RT50::TSprite>(0)) {}

hxCSceneRT::~hxCSceneRT() {
    // A GUI scene clears the global pointer when it is deleted, so hxGetGuiScene never returns a
    // deleted scene.
    if (GuiScene() == this)
        GuiScene() = nullptr;
}

void hxCSceneRT::AddEngineSprite(const std::shared_ptr<RT50::TSprite>& sprite) {
    // The parent check stops a sprite that is already here from being added again, so it keeps its
    // place; a null sprite is ignored.
    if (sprite && sprite->GetParent() != root.get())
        root->AddChild(sprite);
}

void hxCSceneRT::RemoveEngineSprite(RT50::TSprite* sprite) {
    if (sprite)
        root->RemoveChild(sprite);
}

void hxCSceneRT::AddSprite(hxCSpriteRT* sprite) {
    if (sprite)
        AddEngineSprite(sprite->GetEngineSprite());
}

void hxCSceneRT::RemoveSprite(hxCSpriteRT* sprite) {
    if (sprite)
        RemoveEngineSprite(sprite->GetEngineSprite().get());
}

void hxCSceneRT::AddTextSprite(hxCTextSpriteRT* sprite) {
    if (sprite)
        AddEngineSprite(sprite->GetEngineSprite());
}

void hxCSceneRT::RemoveTextSprite(hxCTextSpriteRT* sprite) {
    if (sprite)
        RemoveEngineSprite(sprite->GetEngineSprite().get());
}

void hxCSceneRT::AddParticleSprite(hxCParticleSpriteRT* sprite) {
    if (sprite)
        AddEngineSprite(sprite->GetEffectSprite());
}

void hxCSceneRT::RemoveParticleSprite(hxCParticleSpriteRT* sprite) {
    if (sprite)
        RemoveEngineSprite(sprite->GetEffectSprite().get());
}

void hxCSceneRT::AddAnimatingSprite(hxCAnimatingSpriteRT* sprite) {
    if (sprite)
        AddEngineSprite(sprite->GetEngineSprite());
}

void hxCSceneRT::RemoveAnimatingSprite(hxCAnimatingSpriteRT* sprite) {
    if (sprite)
        RemoveEngineSprite(sprite->GetEngineSprite().get());
}

void hxCSceneRT::Draw() {
    // The tree is drawn with a default transform and -1 as the depth limit.
    root->Draw(RT50::TTransform(), -1);
}
