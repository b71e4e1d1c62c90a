#pragma once
// The held-item controller, one per level, owned by the entity manager: the inventory (every item received,
// used ones included), the pending items found while the find list still shows (handed over one screen at
// a time when the scene is complete), and the item in the hand with its dragging and use.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hxIPlatform.h"

class hxCEntityManager;
class hxCGUI;
class hxIEntity;

class hxCHeldItemController {
  public:
    static constexpr const char* kCollectInventoryLayout = "gui/layouts/game/collectInventory.txt";
    static constexpr const char* kCollectInventoryWindow = "CollectInventoryWindow";

    explicit hxCHeldItemController(hxCEntityManager& manager);
    ~hxCHeldItemController();
    hxCHeldItemController(const hxCHeldItemController&) = delete;
    hxCHeldItemController& operator=(const hxCHeldItemController&) = delete;

    void SetGUI(hxCGUI* newGui) { gui = newGui; }

    // receiving items
    // After a click collected the entity: an inventory item joins the inventory (or the pending items while
    // the find list shows), a piece raises its item's count, an instant tool's copy goes into the hand.
    // True when a new item is now in the hand.
    bool PickUp(hxIEntity& entity);
    // The first item whose name contains name: pending items first when alsoPending, then the inventory.
    hxIEntity* FindSameItem(const std::string& name, bool alsoPending) const;
    // The find list has entries: found items wait for the end of the round.
    bool IsPendingMode() const;

    // the hand
    // A click on the bar takes an item into the hand or combines the held item with it; true when the bar
    // consumed the click.
    bool ClickOnBar(const hxSPoint& point);
    void MoveHeldTo(const hxSPoint& point);
    // The held item goes back to the bar, or a tool's copy back to its place in the picture.
    void ReturnHeldItem();
    hxIEntity* GetHeldItem() const { return heldItem; }
    // Puts an item into the hand (a mini-game piece); none empties the hand.
    void SetHeldItem(hxIEntity* item) { heldItem = item; }
    // The bar's item under the pointer, other than the held item.
    hxIEntity* GetItemUnderPoint(const hxSPoint& point) const;
    // Combines the held item with a bar item: the one that fits the other is applied to it and used up.
    // The used item, or none.
    hxIEntity* Combine(hxIEntity& held, hxIEntity& barItem);
    // After an instant tool opened a lock: when no lock of the current group can still take it, the tool is
    // spent and its picture collected.
    void ConsumeToolIfSpent();

    // the bar and used items
    void RefreshBar();
    // Every used-up item reveals or hides what it names (a leading "-" on a layer waits for it) and leaves
    // its part of their names.
    void ApplyUsedUpItems();
    // Removes the item from the bar (it was used).
    void RemoveFromBar(hxIEntity& item);

    // the hand-over at the end of a round
    // One step of the hand-over for the group; true when done.
    bool HandOverStep(int32_t groupId);
    // The whole hand-over at once, without screens.
    void HandOverAll(int32_t groupId);
    void FlushHandOverQueue();
    // The collect-inventory screen for an item.
    void ShowCollectInventoryScreen(hxIEntity& item);

    // saving: the entity records of the inventory and of the pending items
    std::pair<std::string, std::string> SaveTexts();
    void LoadInventoryText(const std::string& text);
    void LoadPendingText(const std::string& text);

    const std::vector<std::unique_ptr<hxIEntity>>& GetInventory() const { return inventory; }
    const std::vector<std::unique_ptr<hxIEntity>>& GetPending() const { return pending; }
    size_t GetHandOverQueueSize() const { return handOverQueue.size(); }

  private:
    void PrepareHandOver(int32_t groupId);
    // Merges a queued item into its item of pieces, or appends it to the inventory.
    void Receive(std::unique_ptr<hxIEntity> item, bool withScreen);
    void LoadHeldIcon(hxIEntity& item);
    void LoadIcon(hxIEntity& item);
    std::unique_ptr<hxIEntity> Copy(hxIEntity& entity);
    static std::string SaveRecords(const std::vector<std::unique_ptr<hxIEntity>>& items);
    static void LoadRecords(const std::string& text, std::vector<std::unique_ptr<hxIEntity>>& items);

    hxCEntityManager& manager;                             // the owner
    hxCGUI* gui = nullptr;                                 // the in-game GUI, or none (not owned)
    hxIEntity* heldItem = nullptr;                         // the item in the hand, or none
    hxIEntity* toolSource = nullptr;                       // the scene's instant tool whose copy is held
    std::vector<std::unique_ptr<hxIEntity>> inventory;     // every item received, in order
    std::vector<std::unique_ptr<hxIEntity>> pending;       // items found while the find list showed
    bool handOverPrepared = false;                         // the queue is filled for this completion
    std::vector<std::unique_ptr<hxIEntity>> handOverQueue; // pending items of the group, waiting for screens
};
