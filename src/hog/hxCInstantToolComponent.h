#pragma once
// A tool used straight from the picture ("INS-" layers): a click puts a copy of it into the hand; unused,
// it goes back to its place. It stays in the picture when collected.

#include <string>

#include "hog/hxCCollectableComponent.h"

class hxCInstantToolComponent : public hxCCollectableComponent {
  public:
    static constexpr const char* kTypeName = "hxCInstantToolComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCInstantToolComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    // Sets the entity's "remain" attribute: collecting never takes the tool out of the picture.
    void Init() override;
    // A new tool, not collected.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
    bool IsApplicable() const override { return true; }

    // The tool's key: its name without everything up to its first "-", never cut.
    static std::string GetKey(const hxIEntity& tool);
};
