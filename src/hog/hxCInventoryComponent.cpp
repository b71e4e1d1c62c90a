/*
 * Derives an inventory item's piece count and flags from its name and saves its state. Init takes
 * the use count from the name and counts the item just found as its first piece. IsComplete and
 * GetKey depend on both counts, and the icon paths are built from the key. Save and Load handle
 * the same six fields in one order, which the two must keep in step.
 */
#include "hog/hxCInventoryComponent.h"

#include <cctype>

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"

namespace {
const char* const kIconFolder = "inventoryIcons/";
const char* const kIconExtension = ".png";
const char* const kHeldIconEnding = "C.png";

// Empty when there is no attribute component or no name.
std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name")
                                                                  : std::string();
}

std::string AfterFirstDash(const std::string& text) {
    const size_t dash = text.find('-');
    return dash == std::string::npos ? text : text.substr(dash + 1);
}
} // namespace

void hxCInventoryComponent::Init() {
    const std::string name = NameOf(*owner);
    useCount = ReadUseCount(name);
    // For an item of pieces, the item just found counts as its first piece.
    if (useCount != kNoPieces)
        collectedCount = 1;
    // "TLZ-" anywhere in the name makes the item reusable.
    reusable = name.find(kReusableMarker) != std::string::npos;
}

int32_t hxCInventoryComponent::ReadUseCount(const std::string& name) {
    // "INV-coin-3" becomes "coin-3" and then "3", a use count of 3. "INV-coin" leaves "coin",
    // which is not digits, so the result is -1.
    std::string rest = AfterFirstDash(name);
    const size_t dash = rest.find('-');
    if (dash != std::string::npos)
        rest = rest.substr(dash + 1);
    // Nine digits at most keeps stoi within the int range. An empty rest gives -1.
    if (rest.empty() || rest.size() > 9)
        return kNoPieces;
    for (char character : rest)
        if (!std::isdigit(static_cast<unsigned char>(character)))
            return kNoPieces;
    return std::stoi(rest);
}

void hxCInventoryComponent::Save(hxCSaveText& text) {
    text.WriteInt(useCount);
    text.WriteInt(collectedCount);
    text.WriteBool(reserved);
    text.WriteBool(used);
    text.WriteBool(reusable);
    // The collected state goes last; Load restores it through SetCollected.
    text.WriteBool(IsCollected());
}

void hxCInventoryComponent::Load(hxCSaveText& text) {
    useCount = text.ReadInt();
    collectedCount = text.ReadInt();
    reserved = text.ReadBool();
    used = text.ReadBool();
    reusable = text.ReadBool();
    // This order must match Save's field by field.
    SetCollected(text.ReadBool());
}

std::unique_ptr<hxIComponent> hxCInventoryComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCInventoryComponent>(newOwner);
    // The collected state is not copied, so a copy starts uncollected.
    copy->reusable = reusable;
    copy->reserved = reserved;
    copy->used = used;
    copy->useCount = useCount;
    copy->collectedCount = collectedCount;
    return copy;
}

bool hxCInventoryComponent::IsComplete() const {
    // A use count of 0 also counts as complete.
    return useCount == kNoPieces || useCount == 0 || useCount == collectedCount;
}

std::string hxCInventoryComponent::GetKey(const hxIEntity& item) {
    std::string key = AfterFirstDash(NameOf(item));
    auto* inventory = item.GetComponent<hxCInventoryComponent>();
    // "INV-coin-3" keys as "coin-3" while pieces are missing, and as "coin" once complete.
    if (inventory != nullptr && inventory->useCount != kNoPieces && inventory->IsComplete()) {
        const size_t dash = key.find('-');
        if (dash != std::string::npos)
            key = key.substr(0, dash);
    }
    return key;
}

std::string hxCInventoryComponent::GetIconPath(const std::string& key) {
    return kIconFolder + key + kIconExtension;
}

std::string hxCInventoryComponent::GetHeldIconPath(const std::string& key) {
    std::string path = GetIconPath(key);
    // "inventoryIcons/coin.png" becomes "inventoryIcons/coinC.png".
    return path.substr(0, path.rfind('.')) + kHeldIconEnding;
}
