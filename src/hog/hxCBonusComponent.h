#pragma once
// Marks a bonus item: a collectable that is not on the find list but earns points on the item panel. The
// collect step hands a collected bonus item to the bonus collection action, which the title installs.

#include <memory>
#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"
#include "hog/hxCCollectionActionSlot.h"

// The collection action slot (InstallCollectionAction, ReleaseCollectionAction, GetCollectionAction,
// RunCollectionAction) comes from hxCCollectionActionSlot.
class hxCBonusComponent : public hxIComponent, public hxCCollectionActionSlot<hxCBonusComponent> {
  public:
    static constexpr const char* kTypeName = "hxCBonusComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCBonusComponent(hxIEntity* owner) : hxIComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};
