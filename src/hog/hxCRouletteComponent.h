#pragma once
// A skill item: a collectable whose pick-up starts the roulette (the title's skill game) through the
// roulette collection action, which the title installs. It plays no list sound of its own.

#include <memory>
#include <string>

#include "entity/hxTypeHash.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionActionSlot.h"

// The collection action slot (InstallCollectionAction, ReleaseCollectionAction, GetCollectionAction,
// RunCollectionAction) comes from hxCCollectionActionSlot.
class hxCRouletteComponent : public hxCCollectableComponent,
                             public hxCCollectionActionSlot<hxCRouletteComponent> {
  public:
    static constexpr const char* kTypeName = "hxCRouletteComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCRouletteComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
    bool AcceptsPoint(const hxSPoint& point) override { return true; }
    // Runs the installed roulette action with the owner.
    void OnCollected() override;
};
