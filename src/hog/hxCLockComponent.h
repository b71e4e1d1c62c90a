#pragma once
// A lock ("PRE-" layers): it blocks the way until the items its name lists are used on it. "PRE-key-gate"
// needs the item "INV-key"; "PRE-key-rope-gate" needs "INV-key" and "INV-rope", one part of the name going
// with each use. Its collected flag means "opened". Clicked with an empty hand it shows a message.

#include <string>

#include "hog/hxCCollectableComponent.h"

class hxIFnrComponentAction;

class hxCLockComponent : public hxCCollectableComponent {
  public:
    static constexpr const char* kTypeName = "hxCLockComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }

    explicit hxCLockComponent(hxIEntity* owner) : hxCCollectableComponent(owner) {}

    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
    bool IsApplicable() const override { return true; }
    // Hands the opened lock to the lock-collect action the entity manager registered.
    void OnCollected() override;

    // The action that opened locks are handed to (the entity manager's); none to clear it.
    static void SetCollectAction(hxIFnrComponentAction* action);
    static hxIFnrComponentAction* GetCollectAction();

    // matching items
    // Whether the item (an inventory item or an instant tool) opens a part of the lock entity.
    static bool CanOpen(const hxIEntity& lock, const hxIEntity& item);
    // The match without the complete test: the lock key made from the target's name holds the item key.
    static bool Fits(const hxIEntity& item, const hxIEntity& target);
    // Removes the item's part from the target's name.
    static void RemoveItemPart(hxIEntity& target, const hxIEntity& item);
    // The item's part of a lock's name: the name without its prefix, cut at its next "-" when the item is
    // made of pieces (all found); an instant tool's whole key.
    static std::string GetItemPart(const hxIEntity& item);
    // True when the lock's name has no "-" left after its prefix.
    static bool IsComplete(const hxIEntity& lock);
    // The key of the empty-hand message: "hint-" + the lock's name.
    static std::string GetMessageKey(const hxIEntity& lock);
    // The key of the specific wrong-item text: the lock's name after its last "-", "-", the item's name
    // after its last "-" and then after its last "+".
    static std::string GetWrongItemKey(const hxIEntity& lock, const hxIEntity& item);
    // The lock's name after its last "-", then after its last "+" (names its unlock effects).
    static std::string GetEffectName(const hxIEntity& lock);
    // The unlock animation beside the scene: the lock's "folder" + its effect name + ".xml", spaces made
    // "_"; and the unlock particles: the effect name + ".lua".
    static std::string GetUnlockAnimationFile(const hxIEntity& lock);
    static std::string GetUnlockParticleFile(const hxIEntity& lock);
};
