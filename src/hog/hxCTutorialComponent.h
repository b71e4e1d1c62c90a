#pragma once
// A tutorial step ("TUT" layers): a collectable whose picture (an arrow, a glow) shows while the step is
// active. The part of its name after the first "-" names the step's target, the entity the player is to
// click: "TUT01-REQ-key" points at "REQ-key". A step never counts as work left in the scene.

#include "entity/hxTypeHash.h"
#include "hog/hxCCollectableComponent.h"

class hxCTutorialComponent : public hxCCollectableComponent {
  public:
    static constexpr const char* kTypeName = "hxCTutorialComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCTutorialComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // True when the step's picture is in the scene and its hit test hits the point.
    bool IsMouseOver(const hxSPoint& point, int mode) override;
};
