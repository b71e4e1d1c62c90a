#pragma once
// A message spot ("MSG-" layers): a click shows its text from the string table in the hint dialogue (the
// key "hint-" and the spot's name without its kind: "MSG-oldclock" shows "hint-oldclock"). It holds nothing
// and saves nothing; the cursor over it shows that there is something to read.

#include <string>

#include "entity/hxIMouseOverComponent.h"
#include "entity/hxTypeHash.h"

class hxCHintComponent : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "hxCHintComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCHintComponent(hxIEntity* owner) : hxIMouseOverComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override {
        return std::make_unique<hxCHintComponent>(newOwner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};
