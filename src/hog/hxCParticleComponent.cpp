/*
 * Gives an entity a particle effect made from its effect file. Init builds the sprite on the scene
 * effect layer through MakeFromFile. Start sets the file, runs Init and shows the effect.
 */
#include "hog/hxCParticleComponent.h"

#include "platform/hxCParticleSpriteRT.h"

void hxCParticleComponent::Init() {
    const bool made = MakeFromFile([](const std::string& path) {
        auto effect = NewParticleSprite(path);
        effect->SetLayer(kSceneEffectLayer);
        return effect;
    });
    // A file that yields no effect leaves active unchanged.
    if (made)
        active = true;
}

std::unique_ptr<hxIComponent> hxCParticleComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCParticleComponent>(newOwner);
}

void hxCParticleComponent::RemoveFromScene() {
    if (shown)
        shown->RemoveFromScene();
}

bool hxCParticleComponent::Start(const std::string& effectFile) {
    file = effectFile;
    Init();
    // Without an effect after Init, the component is not added to the scene.
    if (!shown)
        return false;
    AddToScene();
    return true;
}
