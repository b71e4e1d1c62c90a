#pragma once
// An item that goes into the inventory when found ("INV-" layers) or a reusable tool ("TLZ-"). An item may
// be made of pieces ("INV-coin-3": three pieces), usable only once every piece is found.

#include <string>

#include "hog/hxCCollectableComponent.h"

class hxCInventoryComponent : public hxCCollectableComponent {
  public:
    static constexpr const char* kTypeName = "hxCInventoryComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // The name marker of a reusable tool.
    static constexpr const char* kReusableMarker = "TLZ-";
    // The use count of an ordinary item (not made of pieces).
    static constexpr int32_t kNoPieces = -1;

    explicit hxCInventoryComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    // component slots
    // The use count from the name, then reusable.
    void Init() override;
    // Use count, collected count, reserved flag, used, reusable, collected; Load reads them back.
    void Save(hxCSaveText& text) override;
    void Load(hxCSaveText& text) override;
    // A copy with every field but collected.
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
    bool IsApplicable() const override { return true; }

    // pieces and use
    // An ordinary item, or one whose pieces are all found.
    bool IsComplete() const;
    int32_t GetUseCount() const { return useCount; }
    int32_t GetCollectedCount() const { return collectedCount; }
    void SetCollectedCount(int32_t count) { collectedCount = count; }
    bool IsUsed() const { return used; }
    void SetUsed(bool on) { used = on; }
    bool IsReusable() const { return reusable; }

    // keys and pictures
    // The name without its prefix; cut before its next "-" once an item of pieces is complete.
    static std::string GetKey(const hxIEntity& item);
    // "inventoryIcons/" + key + ".png".
    static std::string GetIconPath(const std::string& key);
    // The icon path with its extension replaced by "C.png".
    static std::string GetHeldIconPath(const std::string& key);
    // The use count a name gives: the digits after the part that follows the prefix, else -1.
    static int32_t ReadUseCount(const std::string& name);

  private:
    bool reusable = false;        // a tool that stays on the bar when used
    bool reserved = false;        // saved, loaded and cloned; nothing else reads it
    bool used = false;            // used on a lock or on another item
    int32_t useCount = kNoPieces; // pieces the item is made of, or -1
    int32_t collectedCount = 0;   // pieces found so far
};
