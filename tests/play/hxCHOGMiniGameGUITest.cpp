// The mini-game bar's help text: a string-table key, or the level's own words.

#include "play/hxCHOGMiniGameGUI.h"

#include <map>

#include "core/hxCAttributeSet.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCTextBox.h"
#include "platform/hxIStringTable.h"
#include "platform/hxITextSprite.h"

namespace {

// Answers a key from its map and gives kMissingText for every other key, so "helpJigsaw", added in
// SetUp, is the only key it knows.
class TableOfTexts : public hxIStringTable {
  public:
    std::string GetString(const std::string& key) override {
        auto found = texts.find(key);
        return found != texts.end() ? found->second : kMissingText;
    }
    std::map<std::string, std::string> texts;
};

class MiniGameHelpText : public guitest::GuiTest {
  protected:
    // The table is installed after the base set-up and removed before the base teardown, so the
    // core never keeps a pointer to this fixture's member once it is destroyed.
    void SetUp() override {
        GuiTest::SetUp();
        table.texts["helpJigsaw"] = "Drag every piece to its place.";
        hxGetCore().stringTable.Set(&table);
    }
    void TearDown() override {
        hxGetCore().stringTable.Set(nullptr);
        GuiTest::TearDown();
    }
    TableOfTexts table;
};

TEST_F(MiniGameHelpText, AKeyShowsItsTextAndAnythingElseShowsAsWritten) {
    struct Row {
        const char* helpText; // the level parameter
        const char* shown;    // "" when the box leaves the scene
    };
    // Three cases: a known key, which shows its looked-up text; words that are not a key, which
    // show unchanged; and an empty help text, which takes the box out of the scene.
    const Row rows[] = {{"helpJigsaw", "Drag every piece to its place."},
                        {"Turn every tile upright.", "Turn every tile upright."},
                        {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.helpText);
        // The panel and text box names are the ones the bar is looked up by; the placeholder
        // "empty" makes a replaced text visible.
        hxCWindow* bar = Open("Panel { name \"miniGameGUI\" TextBox { name \"GUIMinigameHelpText\" "
                              "text \"empty\" } }",
                              false);
        // The opened window stays pending until attached, and only then can FindByName reach the
        // box.
        manager->AttachPendingWindows();
        auto* box = dynamic_cast<hxCTextBox*>(bar->FindByName("GUIMinigameHelpText"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->GetTextSprite(), nullptr);
        hxCAttributeSet parameters;
        parameters.Set("helpText", row.helpText);
        hxCHOGMiniGameGUI::ApplyHelpText(parameters);
        // For the empty row only the sprite's absence from the scene is checked, not its text.
        EXPECT_EQ(box->GetTextSprite()->IsInScene(), *row.shown != '\0');
        if (*row.shown != '\0') {
            EXPECT_EQ(box->GetText(), row.shown);
        }
        // Each row closes its bar and attaches again, so the next row opens a fresh one.
        manager->RequestClose(bar, false);
        manager->AttachPendingWindows();
    }
}

} // namespace
