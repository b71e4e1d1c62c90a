#include "hog/hxCAnimatingSpriteComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCFileRT.h"

hxCAnimatingSpriteComponent::~hxCAnimatingSpriteComponent() {
    if (animation)
        animation->RemoveFromScene();
}

void hxCAnimatingSpriteComponent::Init() {
    if (file.empty() || !FileExists(file, false))
        return;
    if (animation)
        animation->RemoveFromScene();
    animation = NewAnimatingSprite(file, kSceneEffectLayer);
    if (auto* sprite = owner->GetComponent<hxCSpriteComponent>())
        animation->SetPosition(sprite->GetPosition());
}

void hxCAnimatingSpriteComponent::Save(hxCSaveText& text) {
    text.WriteBool(active);
    text.WriteLine(file);
}

void hxCAnimatingSpriteComponent::Load(hxCSaveText& text) {
    active = text.ReadBool();
    file = std::string(text.TakeLine());
}

std::unique_ptr<hxIComponent> hxCAnimatingSpriteComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCAnimatingSpriteComponent>(newOwner);
}

bool hxCAnimatingSpriteComponent::IsInScene() {
    return animation && animation->IsInScene();
}

void hxCAnimatingSpriteComponent::RemoveFromScene() {
    if (animation && animation->IsInScene())
        animation->RemoveFromScene();
}

void hxCAnimatingSpriteComponent::AddToScene() {
    if (animation && active)
        animation->AddToGuiScene();
}

bool hxCAnimatingSpriteComponent::StartAnimation(hxIEntity& entity) {
    auto* component = entity.GetComponent<hxCAnimatingSpriteComponent>();
    if (component == nullptr || component->IsInScene())
        return false;
    component->SetActive(true);
    component->AddToScene();
    return true;
}
