/*
 * Keeps the find list in the GUI window's text boxes. The constructor collects the slot boxes and
 * the single line; AddToList makes an entry per display name, gives it the next free slot and a
 * strike-through image that is not yet shown; MarkFound counts copies down and shows the
 * strike-through at zero; RefreshListMode switches between the slots and the single sentence by
 * the number of entries. Slots and single line belong to the window, while the strike-through
 * sprites are taken off the scene here on Reset and on destruction.
 */
#include "hog/hxCFindList.h"

#include <algorithm>

#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"
#include "platform/hxSettingsText.h"

namespace {
// For example "key" and 2 give "key(2)".
std::string WithCount(const std::string& name, int count) {
    return name + "(" + std::to_string(count) + ")";
}
} // namespace

hxCFindList::hxCFindList(hxCWindow* window, const hxCAttributeSet& settings)
    : listColour(GetSettingColour(settings, "listCol", "ffffffff")),
      collectedColour(GetSettingColour(settings, "collectedCol", "b0e0b0ff")),
      obscuredColour(GetSettingColour(settings, "obscuredCol", "ffff00ff")),
      instantColour(GetSettingColour(settings, "instInvCol", "ffff00ff")) {
    if (window == nullptr)
        return;
    // Slots are searched from "item1" upward and the search stops at the first missing number, so
    // "item1", "item2", "item4" yields two slots.
    for (int number = 1;; ++number) {
        auto* slot = dynamic_cast<hxCTextBox*>(window->FindByName(kSlotPrefix + std::to_string(number)));
        if (slot == nullptr)
            break;
        slots.push_back(slot);
    }
    singleLine = dynamic_cast<hxCTextBox*>(window->FindByName(kSingleItemName));
}

hxCFindList::~hxCFindList() {
    for (Entry& entry : entries)
        if (entry.strikeThrough && entry.strikeThrough->IsInScene())
            entry.strikeThrough->RemoveFromScene();
}

void hxCFindList::ClearList(bool items, bool single) {
    if (items)
        for (hxCTextBox* slot : slots)
            slot->SetRawText("");
    if (single && singleLine != nullptr)
        singleLine->SetRawText("");
}

void hxCFindList::Reset() {
    for (Entry& entry : entries)
        if (entry.strikeThrough && entry.strikeThrough->IsInScene())
            entry.strikeThrough->RemoveFromScene();
    entries.clear();
    singleItemMode = false;
    ClearList(true, true);
}

void hxCFindList::AddToList(const std::string& displayName, bool obscured) {
    // Adding a name already listed shows the new count, sets the colour again for its obscured
    // flag and takes off any strike-through, so an entry found earlier is listed again.
    if (Entry* entry = Find(displayName)) {
        ++entry->remaining;
        entry->obscured = obscured;
        if (entry->slot != nullptr) {
            ShowText(*entry->slot, WithCount(displayName, entry->remaining));
            entry->slot->SetTextColour(obscured ? obscuredColour : listColour);
        }
        if (entry->strikeThrough && entry->strikeThrough->IsInScene())
            entry->strikeThrough->RemoveFromScene();
        return;
    }
    Entry entry;
    entry.displayName = displayName;
    entry.remaining = 1;
    entry.obscured = obscured;
    // Entries beyond the slot count are still counted but get no slot; for them MarkFound only
    // changes the count.
    if (entries.size() < slots.size()) {
        entry.slot = slots[entries.size()];
        ShowText(*entry.slot, displayName);
        entry.slot->SetTextColour(obscured ? obscuredColour : listColour);
        const std::shared_ptr<hxITextSprite>& text = entry.slot->GetTextSprite();
        int layer = text ? text->GetLayer() : entry.slot->GetLayer();
        if (text)
            text->SetVisible(true);
        // The strike-through is made now at the text's layer (never below 0) but stays out of the
        // scene until MarkFound brings the count to zero.
        entry.strikeThrough = hxGuiCreateImage(kStrikeThroughImage, std::max(layer, 0));
        if (entry.strikeThrough)
            entry.strikeThrough->SetPosition(text ? text->GetPosition() : entry.slot->GetPosition());
    }
    entries.push_back(std::move(entry));
}

void hxCFindList::MarkFound(const std::string& displayName) {
    Entry* entry = Find(displayName);
    if (entry == nullptr)
        return;
    --entry->remaining;
    // In single-item mode the sentence is rewritten instead of the slot.
    if (singleItemMode) {
        WriteSingleLine();
        return;
    }
    if (entry->slot == nullptr)
        return;
    if (entry->remaining <= 0) {
        entry->slot->SetTextColour(collectedColour);
        if (entry->strikeThrough) {
            // The line covers the words as drawn: the text's own width, centred where the text is now (the
            // bar may have moved since the entry was made). Half the font size per character is the guess
            // when the text cannot be measured.
            entry->strikeThrough->AddToGuiScene();
            const std::shared_ptr<hxITextSprite>& text = entry->slot->GetTextSprite();
            const int characters = std::max<int>(3, static_cast<int>(entry->slot->GetText().size()));
            const int measured = text ? text->GetTextWidth() : 0;
            entry->strikeThrough->SetWidthPixels(measured > 0 ? measured
                                                              : entry->slot->GetLineSize() / 2 * characters);
            entry->strikeThrough->SetPosition(entry->slot->GetPosition());
        }
    } else {
        ShowCount(*entry);
    }
}

// Only the part no longer in use is cleared: with several entries the slots keep their text, and
// with one entry the slots are emptied and its strike-through is hidden.
void hxCFindList::RefreshListMode() {
    if (entries.empty()) {
        singleItemMode = false;
        ClearList(true, true);
    } else if (entries.size() > 1) {
        singleItemMode = false;
        ClearList(false, true);
    } else {
        ClearList(true, false);
        for (Entry& entry : entries)
            if (entry.strikeThrough && entry.strikeThrough->IsInScene())
                entry.strikeThrough->RemoveFromScene();
        singleItemMode = true;
        WriteSingleLine();
    }
}

bool hxCFindList::GetSlotPosition(const std::string& displayName, int& x, int& y) const {
    const Entry* entry = Find(displayName);
    hxCTextBox* slot = entry != nullptr ? entry->slot : nullptr;
    // In single-item mode any listed name resolves to the single line, so a trail still has a
    // place to go.
    if (singleItemMode && entry != nullptr)
        slot = singleLine;
    if (slot == nullptr)
        return false;
    x = slot->GetPosition().x;
    y = slot->GetPosition().y;
    return true;
}

int hxCFindList::GetRemaining(const std::string& displayName) const {
    const Entry* entry = Find(displayName);
    return entry != nullptr ? entry->remaining : -1;
}

hxCFindList::Entry* hxCFindList::Find(const std::string& displayName) {
    for (Entry& entry : entries)
        if (entry.displayName == displayName)
            return &entry;
    return nullptr;
}

const hxCFindList::Entry* hxCFindList::Find(const std::string& displayName) const {
    // Uses the non-const search and returns the result as const, so nothing is changed through it.
    return const_cast<hxCFindList*>(this)->Find(displayName);
}

void hxCFindList::ShowText(hxCTextBox& line, const std::string& text) {
    // A long name (a French one, often) is drawn smaller rather than spill over onto the next line.
    line.SetRawText(text);
    line.FitTextToBox(line.GetMinimumFitSize());
}

void hxCFindList::ShowCount(Entry& entry) {
    ShowText(*entry.slot,
             entry.remaining > 1 ? WithCount(entry.displayName, entry.remaining) : entry.displayName);
}

// Built from the first entry's count: with 3 left and scene name "garden" the localised keys are
// "find", "gardenPlural" and "inTheScene"; a count of 1 uses "gardenSingle".
void hxCFindList::WriteSingleLine() {
    if (singleLine == nullptr || entries.empty())
        return;
    const int count = entries.front().remaining;
    ShowText(*singleLine, hxGuiLocalise("find") + " " + std::to_string(count) + " " +
                              hxGuiLocalise(sceneName + (count == 1 ? "Single" : "Plural")) + " " +
                              hxGuiLocalise("inTheScene"));
}
