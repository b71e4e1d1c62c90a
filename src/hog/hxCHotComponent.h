#pragma once
// Marks a hot spot ("HOT-" layers): a clickable spot with its own cursor, collected when clicked. It holds
// nothing and saves nothing.

#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"

class hxCHotComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCHotComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCHotComponent(hxIEntity* owner) : hxIComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override {
        return std::make_unique<hxCHotComponent>(newOwner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};
