#pragma once
// Marks a candidate picture ("PCK-" layers) that becomes an item to find only when the scene chooses it.
// It saves nothing: whether it was chosen shows in the components its entity carries.

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCRandomSelectionComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCRandomSelectionComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCRandomSelectionComponent(hxIEntity* owner) : hxIComponent(owner) {}

    // component slots
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // choosing
    // Gives the owner a collectable, a collection-list and a collection-trail component (in that order,
    // each then initialised); a component the owner already has stays.
    void Activate();
    // When the owner has a collectable: takes those three components out again.
    void Deactivate();
};
