/*
 * Lays out inventory items in the slots of the GUI window. The constructor reads the placeholders
 * "inv1", "inv2", ... until one is missing, keeping their positions and the first one's layer. The
 * items are pointers the bar does not own. Each change (add, remove, scroll, show) lays out the
 * items in view from the offset and refreshes the scroll buttons, and each count badge follows the
 * slot its item lands in. While inactive, Layout does nothing and the pictures stay out of the
 * scene.
 */
#include "hog/hxCInventoryBar.h"

#include <algorithm>
#include <string>

#include "core/hxCoreRegistry.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCInventoryComponent.h"
#include "platform/hxCFileRT.h"
#include "platform/hxISprite.h"

namespace {
const char* const kSlotName = "inv";
const char* const kCountName = "invCount";
const char* const kScrollLeftName = "HOGGUIInvScrollLeft";
const char* const kScrollRightName = "HOGGUIInvScrollRight";

// An item restored from the player's save has no picture until the bar first shows it.
void LoadIcon(hxIEntity& item) {
    auto* picture = item.GetComponent<hxCSpriteComponent>();
    const std::string icon = hxCInventoryComponent::GetIconPath(hxCInventoryComponent::GetKey(item));
    // Without a sprite component or an icon file, the item is left as it is.
    if (picture == nullptr || !FileExists(icon, false))
        return;
    if (picture->GetSprite())
        picture->SetImageWithTexture(icon);
    else
        picture->SetImage(icon);
}
} // namespace

hxCInventoryBar::hxCInventoryBar(hxCWindow* window) : window(window) {
    if (window == nullptr)
        return;
    // Numbering starts at 1 and stops at the first gap, so "inv1", "inv2", "inv4" give two slots.
    for (int number = 1;; ++number) {
        hxCWindow* slot = window->FindByName(kSlotName + std::to_string(number));
        if (slot == nullptr)
            break;
        // The first slot's layer is used for every slot.
        if (slots.empty())
            slotLayer = slot->GetLayer();
        slots.push_back(slot->GetPosition());
        // The placeholders leave the scene; only their positions are kept.
        slot->RemoveFromScene();
    }
    UpdateButtons();
}

bool hxCInventoryBar::HasItem(const hxIEntity& item) const {
    return std::find(items.begin(), items.end(), &item) != items.end();
}

void hxCInventoryBar::AddItem(hxIEntity& item) {
    // An item already on the bar is ignored, so each item has at most one entry.
    if (HasItem(item))
        return;
    items.push_back(&item);
    LoadIcon(item);
    // The picture leaves wherever it was. Layout puts it back into a slot when the bar is active
    // and the item is in view.
    if (auto* picture = item.GetComponent<hxCSpriteComponent>())
        picture->RemoveFromScene();
    Layout();
    UpdateButtons();
}

void hxCInventoryBar::RemoveItem(hxIEntity& item) {
    // The picture leaves the scene even when the item is not on the bar.
    if (auto* picture = item.GetComponent<hxCSpriteComponent>())
        picture->RemoveFromScene();
    auto found = std::find(items.begin(), items.end(), &item);
    if (found == items.end())
        return;
    items.erase(found);
    // Once every item fits, the bar returns to its start. Otherwise the offset is kept, so the
    // last slot may stay empty until a scroll clamps it.
    if (items.size() <= slots.size())
        offset = 0;
    Layout();
    UpdateButtons();
}

void hxCInventoryBar::Show() {
    active = true;
    Layout();
    UpdateButtons();
}

void hxCInventoryBar::Hide() {
    active = false;
    for (hxIEntity* item : items)
        if (auto* picture = item->GetComponent<hxCSpriteComponent>())
            picture->RemoveFromScene();
    for (size_t slot = 0; slot < slots.size(); ++slot)
        ShowCount(slot, nullptr);
    UpdateButtons();
}

void hxCInventoryBar::Scroll(int slotCount) {
    // Eight items over five slots give a last offset of 3, so the offset stays within 0..3. Fewer
    // items than slots give 0.
    const int last = std::max(0, static_cast<int>(items.size()) - static_cast<int>(slots.size()));
    offset = std::clamp(offset + slotCount, 0, last);
    Layout();
    UpdateButtons();
}

hxIEntity* hxCInventoryBar::ItemAt(const hxSPoint& point, const hxIEntity* excluded) const {
    // An inactive bar hits nothing.
    if (!active)
        return nullptr;
    // Items are tried in bar order, and the first hit wins.
    for (hxIEntity* item : items) {
        if (item == excluded)
            continue;
        if (auto* inventory = item->GetComponent<hxCInventoryComponent>())
            if (inventory->IsMouseOver(point, 1))
                return item;
    }
    return nullptr;
}

void hxCInventoryBar::ShowAgain(hxIEntity& item) {
    auto found = std::find(items.begin(), items.end(), &item);
    if (found == items.end())
        return;
    // The slot is the item's position minus the offset: item 6 at offset 3 goes to slot 3. An item
    // scrolled out of view is not placed.
    const int index = static_cast<int>(found - items.begin()) - offset;
    if (active && index >= 0 && index < static_cast<int>(slots.size()))
        PlaceInSlot(item, static_cast<size_t>(index));
}

void hxCInventoryBar::Layout() {
    if (!active)
        return;
    for (size_t index = 0; index < items.size(); ++index) {
        // The same mapping applies; items before or past the visible slots leave the scene.
        const int slot = static_cast<int>(index) - offset;
        if (slot >= 0 && slot < static_cast<int>(slots.size())) {
            PlaceInSlot(*items[index], static_cast<size_t>(slot));
        } else if (auto* picture = items[index]->GetComponent<hxCSpriteComponent>()) {
            picture->RemoveFromScene();
        }
    }
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // The badge of slot n belongs to the item at n plus the offset. Past the last item, the
        // badge is hidden.
        const size_t index = slot + static_cast<size_t>(offset);
        ShowCount(slot, index < items.size() ? items[index] : nullptr);
    }
}

void hxCInventoryBar::PlaceInSlot(hxIEntity& item, size_t slot) {
    auto* picture = item.GetComponent<hxCSpriteComponent>();
    // An item whose sprite does not exist yet is not placed.
    if (picture == nullptr || !picture->GetSprite())
        return;
    picture->SetPosition(slots[slot].x, slots[slot].y);
    // The scale is reset to 1 and the slot layer applied before the picture joins the scene.
    picture->GetSprite()->SetScale(1.0f);
    picture->GetSprite()->SetLayer(slotLayer);
    picture->AddToScene();
}

void hxCInventoryBar::ShowCount(size_t slot, const hxIEntity* item) {
    if (window == nullptr)
        return;
    // Slot 0 uses "invCount1" and "invCount1Panel".
    const std::string name = kCountName + std::to_string(slot + 1);
    auto* text = dynamic_cast<hxCTextBox*>(window->FindByName(name));
    hxCWindow* panel = window->FindByName(name + "Panel");
    const auto* inventory = item != nullptr ? item->GetComponent<hxCInventoryComponent>() : nullptr;
    // Only items of pieces, whose use count is above 0, show "collected/use", for example "1/3".
    // Ordinary items, with a use count of -1, show no badge.
    const bool shown = active && inventory != nullptr && inventory->GetUseCount() > 0;
    if (text != nullptr && shown)
        text->SetRawText(std::to_string(inventory->GetCollectedCount()) + "/" +
                         std::to_string(inventory->GetUseCount()));
    // The badge first, so that the number is drawn over it.
    for (hxCWindow* element : {panel, static_cast<hxCWindow*>(text)}) {
        if (element == nullptr)
            continue;
        if (shown)
            element->AddToScene();
        else
            element->RemoveFromScene();
    }
}

void hxCInventoryBar::UpdateButtons() {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    // Both buttons are off while inactive or when every item fits. Left also needs an offset above
    // 0. Right needs items past the last slot: 8 items, 5 slots and offset 3 give 3 + 5 < 8, which
    // is false.
    const bool fits = items.size() <= slots.size();
    if (auto* left = dynamic_cast<hxCButton*>(windows->FindWindowNamed(kScrollLeftName)))
        left->SetEnabled(active && !fits && offset != 0);
    if (auto* right = dynamic_cast<hxCButton*>(windows->FindWindowNamed(kScrollRightName)))
        right->SetEnabled(active && !fits && offset + slots.size() < items.size());
}
