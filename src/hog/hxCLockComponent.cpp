/*
 * Lock matching works on entity names split at "-": a prefix, then one part per needed item, then
 * the lock's own last part. GetItemPart and Fits compare an item's part with the lock's remaining
 * parts. RemoveItemPart removes a used part, and IsComplete reports when only the last part is
 * left. The other static helpers derive message keys and effect file names from the same name
 * pieces. The collect action is a single static pointer that every lock shares.
 */
#include "hog/hxCLockComponent.h"

#include <algorithm>

#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"
#include "entity/hxIFnrComponentAction.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"

namespace {
// Shared by all locks and set through SetCollectAction; OnCollected skips it while it is null.
hxIFnrComponentAction* collectAction = nullptr; // the entity manager's lock-collect action, or none

std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name")
                                                                  : std::string();
}

// The whole text is kept when there is no dash, so a name without a prefix is used as is.
std::string AfterFirstDash(const std::string& text) {
    const size_t dash = text.find('-');
    return dash == std::string::npos ? text : text.substr(dash + 1);
}

std::string AfterLast(const std::string& text, char separator) {
    const size_t at = text.rfind(separator);
    return at == std::string::npos ? text : text.substr(at + 1);
}
} // namespace

std::unique_ptr<hxIComponent> hxCLockComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCLockComponent>(newOwner);
}

void hxCLockComponent::OnCollected() {
    // The base collectable handling runs first, then the registered action gets the owner.
    hxCCollectableComponent::OnCollected();
    if (collectAction != nullptr)
        (*collectAction)(*owner);
}

void hxCLockComponent::SetCollectAction(hxIFnrComponentAction* action) {
    collectAction = action;
}

hxIFnrComponentAction* hxCLockComponent::GetCollectAction() {
    return collectAction;
}

std::string hxCLockComponent::GetItemPart(const hxIEntity& item) {
    // An instant tool without an inventory component uses its own key, not its name.
    if (item.GetComponent<hxCInventoryComponent>() == nullptr && item.GetComponent<hxCInstantToolComponent>())
        return hxCInstantToolComponent::GetKey(item);
    std::string part = AfterFirstDash(NameOf(item));
    if (auto* inventory = item.GetComponent<hxCInventoryComponent>())
        if (inventory->GetUseCount() != hxCInventoryComponent::kNoPieces && inventory->IsComplete()) {
            const size_t dash = part.find('-');
            if (dash != std::string::npos)
                part = part.substr(0, dash);
        }
    return part;
}

bool hxCLockComponent::Fits(const hxIEntity& item, const hxIEntity& target) {
    // Dashes on both sides match whole parts only: item "INV-key" gives "-key-".
    const std::string itemKey = "-" + GetItemPart(item) + "-";
    // The leading dash lets the first part match: "PRE-key-rope-gate" gives "-key-rope-gate",
    // which holds "-key-".
    const std::string lockKey = "-" + AfterFirstDash(NameOf(target));
    return lockKey.find(itemKey) != std::string::npos;
}

bool hxCLockComponent::CanOpen(const hxIEntity& lock, const hxIEntity& item) {
    if (auto* inventory = item.GetComponent<hxCInventoryComponent>())
        return inventory->IsComplete() && Fits(item, lock);
    if (item.GetComponent<hxCInstantToolComponent>() != nullptr)
        return Fits(item, lock);
    return false;
}

void hxCLockComponent::RemoveItemPart(hxIEntity& target, const hxIEntity& item) {
    auto* attributes = target.GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr || !attributes->HasString("name"))
        return;
    std::string name = attributes->GetString("name");
    const std::string part = GetItemPart(item) + "-";
    // The part is searched after the prefix, so that a prefix such as "INV-" is never taken for it.
    const size_t prefixEnd = name.find('-');
    // For "PRE-key-rope-gate" and part "key-", the match starts at 4. Erasing 4 characters leaves
    // "PRE-rope-gate".
    const size_t at = name.find(part, prefixEnd == std::string::npos ? 0 : prefixEnd + 1);
    if (at == std::string::npos)
        return;
    name.erase(at, part.size());
    attributes->SetString("name", name);
}

bool hxCLockComponent::IsComplete(const hxIEntity& lock) {
    // "PRE-rope-gate" still has "rope-gate", which holds a dash, so it is not complete. "PRE-gate"
    // leaves "gate" and is complete.
    return AfterFirstDash(NameOf(lock)).find('-') == std::string::npos;
}

std::string hxCLockComponent::GetMessageKey(const hxIEntity& lock) {
    return "hint-" + NameOf(lock);
}

std::string hxCLockComponent::GetWrongItemKey(const hxIEntity& lock, const hxIEntity& item) {
    // Lock "PRE-key-gate" with item "INV-key" gives "gate-key".
    return AfterLast(NameOf(lock), '-') + "-" + AfterLast(AfterLast(NameOf(item), '-'), '+');
}

std::string hxCLockComponent::GetEffectName(const hxIEntity& lock) {
    return AfterLast(AfterLast(NameOf(lock), '-'), '+');
}

std::string hxCLockComponent::GetUnlockAnimationFile(const hxIEntity& lock) {
    auto* attributes = lock.GetComponent<hxCAttributeComponent>();
    std::string file =
        (attributes != nullptr && attributes->HasString("folder") ? attributes->GetString("folder")
                                                                  : std::string()) +
        GetEffectName(lock) + ".xml";
    // Spaces become underscores over the whole path, including the folder part.
    std::replace(file.begin(), file.end(), ' ', '_');
    return file;
}

std::string hxCLockComponent::GetUnlockParticleFile(const hxIEntity& lock) {
    return GetEffectName(lock) + ".lua";
}
