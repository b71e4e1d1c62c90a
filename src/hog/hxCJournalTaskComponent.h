#pragma once
// A collectable whose collection notes a journal task ("!" layers): the entity's name joins the current
// player's journal tasks, once.

#include "entity/hxTypeHash.h"
#include "hog/hxCCollectableComponent.h"

class hxCJournalTaskComponent : public hxCCollectableComponent {
  public:
    static constexpr const char* kTypeName = "hxCJournalTaskComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCJournalTaskComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // The entity's "name" joins the player's journal tasks unless it is there; no list sound.
    void OnCollected() override;
};
