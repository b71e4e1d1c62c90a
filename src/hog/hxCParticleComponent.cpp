#include "hog/hxCParticleComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCParticleSpriteRT.h"

hxCParticleComponent::~hxCParticleComponent() {
    if (effect)
        effect->RemoveFromScene();
}

void hxCParticleComponent::Init() {
    if (file.empty() || !FileExists(file, false))
        return;
    if (effect)
        effect->RemoveFromScene();
    effect = NewParticleSprite(file);
    effect->SetLayer(kSceneEffectLayer);
    if (auto* sprite = owner->GetComponent<hxCSpriteComponent>())
        effect->SetPosition(sprite->GetPosition());
    active = true;
}

void hxCParticleComponent::Save(hxCSaveText& text) {
    text.WriteBool(active);
    text.WriteLine(file);
}

void hxCParticleComponent::Load(hxCSaveText& text) {
    active = text.ReadBool();
    file = std::string(text.TakeLine());
}

std::unique_ptr<hxIComponent> hxCParticleComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCParticleComponent>(newOwner);
}

bool hxCParticleComponent::IsInScene() {
    return effect && effect->IsInScene();
}

void hxCParticleComponent::RemoveFromScene() {
    if (effect)
        effect->RemoveFromScene();
}

void hxCParticleComponent::AddToScene() {
    if (effect && active)
        effect->AddToGuiScene();
}

bool hxCParticleComponent::Start(const std::string& effectFile) {
    file = effectFile;
    Init();
    if (!effect)
        return false;
    AddToScene();
    return true;
}
