/*
 * Turns a candidate picture into an item to find, and back again. Activate adds the collectable,
 * collection-list and collection-trail components and initialises each added one. Deactivate
 * removes all three.
 */
#include "hog/hxCRandomSelectionComponent.h"

#include "entity/hxIEntity.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"

namespace {
// Hashed from the type name with HashTypeName, the same way each shown TypeId is built.
const uint32_t kCollectionTrailTypeId = HashTypeName("hxCCollectionTrailComponent");
}

std::unique_ptr<hxIComponent> hxCRandomSelectionComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCRandomSelectionComponent>(newOwner);
}

void hxCRandomSelectionComponent::Activate() {
    hxIComponent* added[3] = {owner->AddComponent(hxCCollectableComponent::TypeId()),
                              owner->AddComponent(hxCCollectionListComponent::TypeId()),
                              owner->AddComponent(kCollectionTrailTypeId)};
    // A null result from AddComponent is skipped, so the remaining components are still
    // initialised.
    for (hxIComponent* component : added)
        if (component != nullptr)
            component->Init();
}

void hxCRandomSelectionComponent::Deactivate() {
    // The collectable is the sign that Activate ran; without it the other two are not removed
    // either.
    if (owner->GetComponent<hxCCollectableComponent>() == nullptr)
        return;
    owner->RemoveComponent(hxCCollectableComponent::TypeId());
    owner->RemoveComponent(hxCCollectionListComponent::TypeId());
    owner->RemoveComponent(kCollectionTrailTypeId);
}
