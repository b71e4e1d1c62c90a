// The find list: entries, counts, colours, strike-through and the single line.
#include <gtest/gtest.h>

#include "gui/GuiTestSupport.h"
#include "gui/hxCTextBox.h"
#include "hog/hxCFindList.h"

namespace {

using namespace guitest;

class FindList : public GuiTest {
  protected:
    hxCWindow* OpenList(int slots, bool singleLine) {
        std::string layout = "Panel { name=\"HOGGUI\" layer 5\n";
        for (int number = 1; number <= slots; ++number)
            layout += "  TextBox { name=\"item" + std::to_string(number) + "\" lineSize 20 xPos " +
                      std::to_string(100 * number) + " }\n";
        if (singleLine)
            layout += "  TextBox { name=\"singleItem\" lineSize 20 }\n";
        layout += "}";
        hxCWindow* window = Open(layout, false);
        manager->AttachPendingWindows();
        return window;
    }
    static hxCTextBox* Slot(hxCWindow* window, const std::string& name) {
        return dynamic_cast<hxCTextBox*>(window->FindByName(name));
    }
    static void ExpectColour(hxCTextBox* slot, float red, float green, float blue) {
        const std::shared_ptr<hxIColour>& colour = FakeText(slot->GetTextSprite())->colour;
        ASSERT_NE(colour, nullptr);
        EXPECT_NEAR(colour->GetRed(), red, 0.01f);
        EXPECT_NEAR(colour->GetGreen(), green, 0.01f);
        EXPECT_NEAR(colour->GetBlue(), blue, 0.01f);
    }
    hxCAttributeSet settings; // default colours
};

TEST_F(FindList, CopiesShareOneEntryCountedDownAndStruckThrough) {
    hxCWindow* window = OpenList(3, true);
    hxCFindList list(window, settings);
    EXPECT_EQ(list.GetSlotCount(), 3u);
    for (int copy = 0; copy < 3; ++copy)
        list.AddToList("coin", true); // "HDN-coin-m1" ... "HDN-coin-m3"
    list.AddToList("lamp", false);
    list.RefreshListMode();

    hxCTextBox* coin = Slot(window, "item1");
    EXPECT_EQ(coin->GetText(), "coin(3)");
    ExpectColour(coin, 1.0f, 1.0f, 0.0f); // obscured
    ExpectColour(Slot(window, "item2"), 1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(list.IsSingleItemMode());

    list.MarkFound("coin");
    EXPECT_EQ(coin->GetText(), "coin(2)");
    list.MarkFound("coin");
    EXPECT_EQ(coin->GetText(), "coin");
    ExpectColour(coin, 1.0f, 1.0f, 0.0f);
    list.MarkFound("coin");
    EXPECT_EQ(list.GetRemaining("coin"), 0);
    ExpectColour(coin, 0xb0 / 255.0f, 0xe0 / 255.0f, 0xb0 / 255.0f); // collected
    ASSERT_EQ(sprites->imagesMade, 2);                               // one strike-through per slot
}

TEST_F(FindList, ColoursComeFromTheApplicationSettings) {
    settings.Set("collectedCol", "ff000080");
    settings.Set("listCol", "not a colour");
    hxCWindow* window = OpenList(2, false);
    hxCFindList list(window, settings);
    list.AddToList("red apple", false);
    list.AddToList("pen", false);
    ExpectColour(Slot(window, "item1"), 1.0f, 1.0f, 1.0f); // the default replaces a bad setting
    list.MarkFound("red apple");
    ExpectColour(Slot(window, "item1"), 1.0f, 0.0f, 0.0f);
}

TEST_F(FindList, SingleKindReadsAsASentenceAndMoreEntriesThanSlotsAreCounted) {
    hxCWindow* window = OpenList(1, true);
    hxCFindList list(window, settings);
    list.SetSceneName("garden");
    for (int copy = 0; copy < 5; ++copy)
        list.AddToList("lamp", false);
    list.RefreshListMode();
    EXPECT_TRUE(list.IsSingleItemMode());
    EXPECT_EQ(Slot(window, "item1")->GetText(), "");
    // Without a string table the keys stand for their texts.
    EXPECT_EQ(Slot(window, "singleItem")->GetText(), "find 5 gardenPlural inTheScene");
    list.MarkFound("lamp");
    list.MarkFound("lamp");
    list.MarkFound("lamp");
    list.MarkFound("lamp");
    EXPECT_EQ(Slot(window, "singleItem")->GetText(), "find 1 gardenSingle inTheScene");

    list.Reset();
    list.AddToList("cup", false);
    list.AddToList("pen", false); // no slot left: counted, not shown
    list.RefreshListMode();
    EXPECT_EQ(list.GetEntryCount(), 2u);
    EXPECT_EQ(list.GetRemaining("pen"), 1);
    int x = 0, y = 0;
    EXPECT_FALSE(list.GetSlotPosition("pen", x, y));
    EXPECT_TRUE(list.GetSlotPosition("cup", x, y));
}

// The strike-through covers the words as drawn: as wide as the text and centred on it, also after the bar
// has moved since the entry was made.
TEST_F(FindList, StrikeThroughMatchesTheDrawnWords) {
    hxCWindow* window = OpenList(2, false);
    hxCFindList list(window, settings);
    list.AddToList("Chilli peppers", false);
    list.AddToList("pen", false);
    hxCTextBox* slot = Slot(window, "item1");
    slot->MoveTo({150, 700}); // the bar slid into place after the list was filled
    list.MarkFound("Chilli peppers");
    FakeSprite* strike = Fake(sprites->made.front());
    EXPECT_EQ(strike->drawnWidth, slot->GetTextSprite()->GetTextWidth());
    EXPECT_EQ(strike->state.position.x, 150);
    EXPECT_EQ(strike->state.position.y, 700);
}

// A name too long for its line is drawn smaller, never spilling into the next line's place: the largest
// size at which it fits the line's box, down to two thirds of the layout's size. A short name on the same
// line later gets the layout's size back. (The fake text is 8 pixels a byte at the layout's size.)
TEST_F(FindList, LongNamesShrinkToFitTheirOwnLine) {
    hxCWindow* window = Open("Panel { name=\"HOGGUI\"\n"
                             "  TextBox { name=\"item1\" lineSize 21 width 208 height 28 }\n"
                             "  TextBox { name=\"item2\" lineSize 21 width 208 height 28 yPos 30 } }",
                             false);
    manager->AttachPendingWindows();
    hxCTextBox* slot = Slot(window, "item1");
    const std::string longest(80, 'x');
    const struct {
        std::string name;
        int size;  // the size drawn
        bool fits; // within the line's box
    } cases[] = {
        {"Gants de jardinage", 21, true},                          // 144 pixels: fits as it is
        {"Trefle a quatre feuilles bleu", 18, true},               // 232 pixels at 21: smaller, one line
        {"Bouteille de mousseux tres tres tres longue", 14, true}, // two lines of 14 in the 28 pixels
        {longest, 14, false},                                      // the smallest size, still too long
        {"Seau", 21, true},                                        // the line's own size again
    };
    for (const auto& row : cases) {
        hxCFindList list(window, settings);
        list.AddToList(row.name, false);
        list.AddToList("pen", false);
        FakeTextSprite* text = FakeText(slot->GetTextSprite());
        EXPECT_EQ(text->pointSize, row.size) << row.name;
        EXPECT_EQ(text->GetTextHeight() <= 28, row.fits) << row.name;
        list.ClearList(true, false);
    }
}

} // namespace
