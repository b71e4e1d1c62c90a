/*
 * Builds the animation through the effect-file base with NewAnimatingSprite on the scene effect
 * layer. StartAnimation activates the component and adds it to the scene, then reports whether
 * anything is now showing.
 */
#include "hog/hxCAnimatingSpriteComponent.h"

#include "platform/hxCAnimatingSpriteRT.h"

void hxCAnimatingSpriteComponent::Init() {
    MakeFromFile([](const std::string& path) { return NewAnimatingSprite(path, kSceneEffectLayer); });
}

std::unique_ptr<hxIComponent> hxCAnimatingSpriteComponent::Clone(hxIEntity* newOwner) const {
    // The clone takes nothing from this component, neither its shown animation nor its state.
    return std::make_unique<hxCAnimatingSpriteComponent>(newOwner);
}

void hxCAnimatingSpriteComponent::RemoveFromScene() {
    if (shown && shown->IsInScene())
        shown->RemoveFromScene();
}

bool hxCAnimatingSpriteComponent::StartAnimation(hxIEntity& entity) {
    auto* component = entity.GetComponent<hxCAnimatingSpriteComponent>();
    // An animation already in the scene is not started again, and the call answers false.
    if (component == nullptr || component->IsInScene())
        return false;
    component->SetActive(true);
    component->AddToScene();
    // A component whose file was not found shows nothing: the caller's sparkle stands in for it.
    return component->IsInScene();
}
