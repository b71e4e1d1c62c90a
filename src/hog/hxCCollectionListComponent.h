#pragma once
// Marks a collectable that belongs on the find list and gives its entity a display name ("lzdName", not
// saved): the string-table text keyed by the entity's name, or the name made readable.

#include <memory>
#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"
#include "hog/hxCCollectionActionSlot.h"

// The collection action slot (InstallCollectionAction, ReleaseCollectionAction, GetCollectionAction,
// RunCollectionAction) comes from hxCCollectionActionSlot.
class hxCCollectionListComponent : public hxIComponent,
                                   public hxCCollectionActionSlot<hxCCollectionListComponent> {
  public:
    static constexpr const char* kTypeName = "hxCCollectionListComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    static constexpr const char* kDisplayNameAttribute = "lzdName";

    explicit hxCCollectionListComponent(hxIEntity* owner) : hxIComponent(owner) {}

    // component slots: Init and PostLoad give the entity its display name when it has none
    void Init() override { GiveDisplayName(); }
    void PostLoad() override { GiveDisplayName(); }
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // display names
    // Everything up to and including the last "-" removed, every "_" a space: "REQ-red_apple" → "red apple".
    static std::string MakeReadableName(const std::string& entityName);
    // The string table's text for entityName, or the readable name when the table has none.
    static std::string GetDisplayText(const std::string& entityName);
    // The string table's text for entityName, or entityName itself (how asked items are grouped into kinds).
    static std::string GetKindText(const std::string& entityName);
    // The entity's "lzdName", or its display text when it has none.
    static std::string GetDisplayName(const hxIEntity& entity);

  private:
    void GiveDisplayName();
};
