#pragma once
// The inventory bar of the in-game GUI: the inventory items shown in the slots "inv1", "inv2", ... of the GUI
// window, scrolled by "HOGGUIInvScrollLeft" and "HOGGUIInvScrollRight" when there are more items than
// slots. An item of pieces shows its count ("1/3") in "invCount<n>" over "invCount<n>Panel".

#include <vector>

#include "platform/hxIPlatform.h"

class hxCWindow;
class hxIEntity;

class hxCInventoryBar {
  public:
    // Reads the slot placeholders of the GUI window (none: a bar without slots) and takes them away.
    explicit hxCInventoryBar(hxCWindow* window);

    // Appends an entry for the item unless it has one; its icon is loaded.
    void AddItem(hxIEntity& item);
    // Takes the item's picture away and drops its entry.
    void RemoveItem(hxIEntity& item);
    // Active: the bar is laid out; inactive: every item's picture leaves the scene.
    void Show();
    void Hide();
    bool IsActive() const { return active; }
    // The first shown item hit at the point, other than the excluded one (the held item), or none.
    hxIEntity* ItemAt(const hxSPoint& point, const hxIEntity* excluded) const;
    // Puts the item back into its slot (a held item going back).
    void ShowAgain(hxIEntity& item);
    // Moves the bar by a number of slots (the scroll buttons).
    void Scroll(int slots);
    bool HasItem(const hxIEntity& item) const;
    size_t GetItemCount() const { return items.size(); }
    size_t GetSlotCount() const { return slots.size(); }
    int GetOffset() const { return offset; }

  private:
    void Layout();
    void UpdateButtons();
    void PlaceInSlot(hxIEntity& item, size_t slot);
    void ShowCount(size_t slot, const hxIEntity* item);

    hxCWindow* window;             // the GUI window (not owned); may be none
    std::vector<hxSPoint> slots;   // slot centres, screen pixels
    int slotLayer = 0;             // the render layer of the slots
    std::vector<hxIEntity*> items; // the items on the bar, in order (owned by the held-item controller)
    int offset = 0;                // the first item shown
    bool active = false;           // the bar is showing
};
