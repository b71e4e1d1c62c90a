/*
 * Checks that every text box of a built layout can show its texts in each language the table can
 * switch to. The constructor loads one string table per language and keeps the key places that
 * language writes itself. CheckWindow walks the window tree, and CheckBox picks the keys a box
 * must hold. CheckText then sets each text in the box, fits it and measures the sprite, and only
 * overflows reach the reporter. The box is left holding the last text it was given.
 */
#include "app/hxCTextFitChecker.h"

#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "hog/hxCFindList.h"
#include "hog/hxCTextComponent.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxITextSprite.h"

namespace {
// Boxes that show texts other than their own, each shrinking a long one: the find list's lines (every
// item name; the first line stands for them all) and the flashback note (every note text).
struct SharedBox {
    std::string boxName;
    std::vector<std::string> keyPrefixes;
};

// The table is built on the first call and shared by every checker afterwards.
const std::vector<SharedBox>& SharedBoxes() {
    static const std::vector<SharedBox> boxes = {
        {std::string(hxCFindList::kSlotPrefix) + "1", {"REQ-", "HDN-", "PCK-"}},
        {hxCTextComponent::kTextBoxName, {"text-"}},
    };
    return boxes;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix never matches: for example, "REQ" does not start with "REQ-".
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The texts that only fill space and need no room.
bool IsPlaceholderKey(const std::string& key) {
    return key.empty() || key == "empty";
}
} // namespace

hxCTextFitChecker::hxCTextFitChecker(Reporter givenReport) : report(std::move(givenReport)) {
    // A language whose folder cannot be set is skipped, so languages can hold fewer entries than
    // kLanguageCount. The language with an empty folder is the base table, and its places come
    // from GetKeyPlaces.
    for (int index = 0; index < hxCStringTableRT::kLanguageCount; ++index) {
        Language language;
        language.table = std::make_unique<RT50::TStringTable>();
        language.table->SetQuiet(true);
        language.table->LoadFromDataFolder();
        const std::string folder = hxCStringTableRT::kLanguages[index].stringFolder;
        if (!folder.empty() && !language.table->SetLanguageFolder(folder))
            continue;
        language.places =
            folder.empty() ? language.table->GetKeyPlaces() : language.table->GetLanguageKeyPlaces();
        languages.push_back(std::move(language));
    }
}

void hxCTextFitChecker::CheckWindow(hxCWindow& window, const std::string& layout) {
    // Each box is checked before its children, and the recursion reaches every level of the tree.
    if (auto* box = dynamic_cast<hxCTextBox*>(&window))
        CheckBox(*box, layout);
    for (const auto& child : window.GetChildren())
        CheckWindow(*child, layout);
}

void hxCTextFitChecker::CheckBox(hxCTextBox& box, const std::string& layout) {
    // A box with no text sprite, or with zero width, height or line size, is not measured. This
    // also keeps CheckText from reading a missing sprite.
    if (!box.GetTextSprite() || box.GetWidth() <= 0 || box.GetHeight() <= 0 || box.GetLineSize() <= 0)
        return;
    const std::string ownKey = box.GetTextKey();
    // A shared box is checked against every key carrying one of its prefixes in every language, at
    // the shrunk size. It is then checked against its own key below as well.
    for (const SharedBox& shared : SharedBoxes()) {
        if (box.GetName() != shared.boxName)
            continue;
        for (const Language& language : languages)
            for (const RT50::TStringTable::KeyPlace& place : language.places)
                for (const std::string& prefix : shared.keyPrefixes)
                    if (StartsWith(place.key, prefix))
                        CheckText(box, layout, language, place, true);
    }
    // The box's own key is checked only in the languages that write it, at the layout's line size.
    if (!IsPlaceholderKey(ownKey))
        for (const Language& language : languages)
            for (const RT50::TStringTable::KeyPlace& place : language.places)
                if (place.key == ownKey)
                    CheckText(box, layout, language, place, false);
}

void hxCTextFitChecker::CheckText(hxCTextBox& box, const std::string& layout, const Language& language,
                                  const RT50::TStringTable::KeyPlace& place, bool shrinks) {
    box.SetRawText(language.table->GetText(place.key));
    // A shrinking box is fitted at its minimum fit size, so a text is reported only if it
    // overflows even at that size.
    box.FitTextToBox(shrinks ? box.GetMinimumFitSize() : box.GetLineSize());
    const std::shared_ptr<hxITextSprite>& text = box.GetTextSprite();
    const int width = text->GetTextWidth();
    const int height = text->GetTextHeight();
    // Both sides must fit. For example, a 210x40 text in a 200x60 box is reported because of its
    // width.
    if (width <= box.GetWidth() && height <= box.GetHeight())
        return;
    report(place.file, place.line,
           "the text \"" + place.key + "\" needs " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels" + (shrinks ? ", even made smaller," : "") + " in the " +
               std::to_string(box.GetWidth()) + "x" + std::to_string(box.GetHeight()) + " box \"" +
               box.GetName() + "\" of " + layout);
}
