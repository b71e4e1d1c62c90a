#pragma once
// Part of the content check: whether the texts of a built layout fit their boxes in every language. A text
// box's own text must fit at the layout's size; the find list's first line must take every item name, and
// the flashback note every note text, at the smallest size those boxes shrink a long text to. A text that
// does not fit is reported where it is written (its line in that language's string table).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TStringTable.h"

class hxCWindow;
class hxCTextBox;

class hxCTextFitChecker {
  public:
    using Reporter = std::function<void(const std::string& file, int line, const std::string& message)>;

    // Reads every language's string table of the data folder.
    explicit hxCTextFitChecker(Reporter report);

    // Checks every text box in the window's tree, built from layout.
    void CheckWindow(hxCWindow& window, const std::string& layout);

  private:
    // One language's texts and where each is written.
    struct Language {
        std::unique_ptr<RT50::TStringTable> table;
        std::vector<RT50::TStringTable::KeyPlace> places; // the texts this language writes itself
    };

    void CheckBox(hxCTextBox& box, const std::string& layout);
    // Shows text in the box (smaller where the box shrinks long texts) and reports it when it overflows.
    void CheckText(hxCTextBox& box, const std::string& layout, const Language& language,
                   const RT50::TStringTable::KeyPlace& place, bool shrinks);

    Reporter report;
    std::vector<Language> languages;
};
