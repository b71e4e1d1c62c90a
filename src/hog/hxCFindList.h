#pragma once
// The list of things to find, shown in the in-game GUI window: one entry per display name with the number
// of copies still to find, in the slots "item1", "item2", ... or, when a single kind is left to find, as one
// sentence in "singleItem". Found entries turn the collected colour and are struck through.

#include <memory>
#include <string>
#include <vector>

class hxCAttributeSet;
class hxCTextBox;
class hxCWindow;
class hxIColour;
class hxISprite;

class hxCFindList {
  public:
    // window: the GUI window holding the slots (may be none); settings: the application settings with the
    // list colours.
    hxCFindList(hxCWindow* window, const hxCAttributeSet& settings);
    ~hxCFindList();
    hxCFindList(const hxCFindList&) = delete;
    hxCFindList& operator=(const hxCFindList&) = delete;

    // building
    // Empties the text of every slot (items) and/or of the single line.
    void ClearList(bool items, bool singleLine);
    // Drops every entry and clears the slots and the single line.
    void Reset();
    // A new entry in the next slot, or one more copy of an existing entry.
    void AddToList(const std::string& displayName, bool obscured);
    // One copy found: the entry's count goes down; at 0 it is struck through in the collected colour.
    void MarkFound(const std::string& displayName);
    // Single line with exactly one entry, slots otherwise.
    void RefreshListMode();

    // questions
    // The number of slots: the find-list capacity.
    size_t GetSlotCount() const { return slots.size(); }
    size_t GetEntryCount() const { return entries.size(); }
    // The position of the slot showing displayName; false without such a slot.
    bool GetSlotPosition(const std::string& displayName, int& x, int& y) const;
    // The remaining count of an entry, or -1 when there is none.
    int GetRemaining(const std::string& displayName) const;
    bool IsSingleItemMode() const { return singleItemMode; }
    void SetSceneName(const std::string& name) { sceneName = name; }

    static constexpr const char* kSlotPrefix = "item";
    static constexpr const char* kSingleItemName = "singleItem";
    static constexpr const char* kStrikeThroughImage = "gui/graphics/misc/strikethrough.png";

  private:
    struct Entry {
        std::string displayName;                  // as shown without the count
        int remaining = 0;                        // copies still to find
        hxCTextBox* slot = nullptr;               // the element showing it, or none
        std::shared_ptr<hxISprite> strikeThrough; // shown over the slot once all copies are found
        bool obscured = false;                    // shown in the obscured colour while not found
    };
    Entry* Find(const std::string& displayName);
    const Entry* Find(const std::string& displayName) const;
    void ShowCount(Entry& entry);
    // Shows text on a list line, made smaller where it would not fit the line's box.
    static void ShowText(hxCTextBox& line, const std::string& text);
    void WriteSingleLine();

    std::vector<hxCTextBox*> slots;             // "item1", "item2", ... (not owned)
    hxCTextBox* singleLine = nullptr;           // "singleItem", or none (not owned)
    std::vector<Entry> entries;                 // in the order added
    bool singleItemMode = false;                // the single line is in use
    std::string sceneName;                      // the scene path without folders and extension
    std::shared_ptr<hxIColour> listColour;      // an item to find
    std::shared_ptr<hxIColour> collectedColour; // an item found
    std::shared_ptr<hxIColour> obscuredColour;  // an item whose entity name contains "HDN-"
    std::shared_ptr<hxIColour> instantColour;   // kept with the others; unused by the list
};
