/*
 * Tests for building window trees from layout text through the window manager. They cover
 * placement relative to parents, bounding of coordinates, the layer a top-level window gets, style
 * definitions and includes, wide-screen and advert-free file variants, and the reporting of layout
 * mistakes while the rest of the layout still builds. Each test either writes text into the
 * GuiTest fixture's fake files or passes it to Open, then checks positions, sizes, layers and
 * captured standard output. The last two tests read real layout files from the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCTextBox.h"

namespace {

using guitest::Fake;
using guitest::GuiTest;

class LayoutBuilder : public GuiTest {};

TEST_F(LayoutBuilder, BuildsNestedElementsPlacedRelativeToTheirParents) {
    hxCWindow* window = Open("Panel {\n name \"Dialog\"\n xPos 10 yPos=-20\n"
                             "  Button { name=\"Ok\" imageUp=up.png xPos 5 yPos 6 }\n"
                             "  TextBox { name=\"Title\" text=title width 200 height 30 }\n}");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "Dialog");
    // The root window's centre is the middle of the 1366 x 768 screen.
    EXPECT_EQ(window->GetPosition().x, 683 + 10);
    EXPECT_EQ(window->GetPosition().y, 384 - 20);
    auto* ok = dynamic_cast<hxCButton*>(window->FindByName("Ok"));
    ASSERT_NE(ok, nullptr);
    // Child positions add to the parent's: the dialog sits at 693, 364, so Ok at xPos 5 and yPos 6
    // lands at 698, 370, and its up-state sprite follows.
    EXPECT_EQ(ok->GetPosition().x, 698);
    EXPECT_EQ(ok->GetPosition().y, 370);
    EXPECT_EQ(Fake(ok->GetStateSprite(hxCButton::kUp))->state.position.x, 698);
    EXPECT_TRUE(Fake(ok->GetStateSprite(hxCButton::kUp))->state.inScene);
    auto* title = dynamic_cast<hxCTextBox*>(window->FindByName("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetWidth(), 200);
}

TEST_F(LayoutBuilder, PositionsAndSizesAreBoundedWhereTheyAreRead) {
    // Added to the parent's centre, 2147483647 would overflow; the values are bounded as they are read.
    hxCWindow* window = Open("Panel {\n name \"Far\"\n xPos 2147483647 yPos=-2147483648\n"
                             "  TextBox { name=\"Wide\" text=title width 2147483647 height=-2147483648 }\n"
                             "  Button { name=\"Off\" imageUp=up.png xPos 2147483647 }\n}");
    ASSERT_NE(window, nullptr);
    // Each value is bounded to kMaxCoordinate when it is read, not after adding, so the window
    // sits at 683 + bound.
    const int bound = hxCAttributeSet::kMaxCoordinate;
    EXPECT_EQ(window->GetPosition().x, 683 + bound);
    EXPECT_EQ(window->GetPosition().y, 384 - bound);
    // Off's own xPos is bounded too and then added to the parent's already bounded x, giving twice
    // the bound past the centre.
    EXPECT_EQ(window->FindByName("Off")->GetPosition().x, 683 + 2 * bound);
    auto* wide = dynamic_cast<hxCTextBox*>(window->FindByName("Wide"));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetWidth(), bound);
}

TEST_F(LayoutBuilder, TopLevelLayerRule) {
    int top = manager->GetTopLayer();
    struct Case {
        const char* layout;
        int expected;
    } cases[] = {
        {"Panel { }", top + 1},
        {"Panel { layer 7 }", 7},
        {"Panel { layer 999 }", top + 1},
        {"Panel { Panel { name=\"child\" } layer 7 }", top + 1}, // layer after the first child is ignored
        {"Panel { layer 7 Panel { name=\"child\" } }", 7},
    };
    for (const Case& c : cases) {
        hxCWindow* window = Open(c.layout, false);
        ASSERT_NE(window, nullptr) << c.layout;
        EXPECT_EQ(window->GetLayer(), c.expected) << c.layout;
        if (hxCWindow* child = window->FindByName("child")) {
            EXPECT_EQ(child->GetLayer(), window->GetLayer()) << c.layout;
        }
        // Closing each window before the next case keeps the top layer at the value read before
        // the loop, which the expected layers rely on.
        manager->RequestClose(window, false);
    }
}

TEST_F(LayoutBuilder, StylesMergeInOrderWhereverTheyAreDefined) {
    files["styles.txt"] = "styleDefine \"included\" { yPos 9 }";
    // Style "later" is defined after it is used and "included" comes from an included file, yet
    // both apply, because the whole text is read before any element is built.
    hxCWindow* window = Open("Panel {\n"
                             "  Panel { name=\"a\" xPos 1 styleUse \"later\" }\n"
                             "  Panel { name=\"b\" styleUse \"later\" xPos 2 styleUse=included }\n"
                             "}\n"
                             "styleDefine \"later\" { xPos 50 }\n"
                             "include \"styles.txt\"\n");
    ASSERT_NE(window, nullptr);
    hxSPoint origin = window->GetPosition();
    // The style overrides what came before it, and what follows overrides the style.
    EXPECT_EQ(window->FindByName("a")->GetPosition().x - origin.x, 50);
    EXPECT_EQ(window->FindByName("b")->GetPosition().x - origin.x, 2);
    EXPECT_EQ(window->FindByName("b")->GetPosition().y - origin.y, 9);
}

TEST_F(LayoutBuilder, StylesBelongToOneOpening) {
    ASSERT_NE(Open("styleDefine \"s\" { xPos 50 } Panel { }"), nullptr);
    testing::internal::CaptureStdout();
    // The style defined by the previous Open is not visible here, so the panel stays at the screen
    // centre 683 and the unknown name is reported with its line.
    hxCWindow* window = Open("Panel {\n styleUse \"s\"\n}");
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPosition().x, 683);
    EXPECT_NE(output.find("test.txt:2: styleUse \"s\" names no style"), std::string::npos) << output;
}

TEST_F(LayoutBuilder, WideScreenAndAdvertFreeVariants) {
    files["menu.txt"] = "Panel { name=\"plain\" }";
    files["menu_ws.txt"] = "Panel { name=\"wide\" }";
    files["other.txt"] = "Panel { name=\"other\" }";
    // With wide screen on, a file that has a "_ws" twin opens the twin; a file without one opens
    // as it is.
    platform->wideScreen = true;
    EXPECT_EQ(manager->OpenLayout("menu.txt", true, Root())->GetName(), "wide");
    EXPECT_EQ(manager->OpenLayout("other.txt", true, Root())->GetName(), "other");
    platform->wideScreen = false;
    EXPECT_EQ(manager->OpenLayout("menu.txt", true, Root())->GetName(), "plain");
    // The presence of the empty notPacked/noAds.txt makes OpenLayout choose the "NoAd" variant of
    // the menu.
    files["notPacked/noAds.txt"] = "";
    files["menuNoAd.txt"] = "Panel { name=\"noAd\" }";
    EXPECT_EQ(manager->OpenLayout("menu.txt", true, Root())->GetName(), "noAd");
}

TEST_F(LayoutBuilder, AuthorMistakesAreReportedAndSkipped) {
    struct Case {
        const char* layout;
        const char* message;
        bool opens;
    } cases[] = {
        {"", "no type word names a registered menu or element", false},
        {"Bogus { xPos 1 }", "test.txt:1: \"Bogus\" names no registered menu or element type", false},
        {"Panel {\n Wibble { }\n Panel { name=\"kept\" }\n}", "test.txt:2: \"Wibble\" names no registered",
         true},
        {"#quit dialog\nPanel { }", "test.txt:1: the file starts with \"#\"", true},
        {"Panel { name=\"p\" xPos=abc }", "Panel \"p\": xPos \"abc\" is not a number; 0 is used", true},
        {"Button { name=\"b\" shortcutKey=ab }", "shortcutKey \"ab\" must be one character", true},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        // Open's default here reports through "test.txt", the file name that the expected messages
        // start with.
        hxCWindow* window = Open(c.layout);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(window != nullptr, c.opens) << c.layout;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.layout << "\n" << output;
    }
    testing::internal::CaptureStdout();
    // A missing file gives no window and a report naming the path.
    EXPECT_EQ(manager->OpenLayout("gui/layouts/missing.txt", true, Root()), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("gui/layouts/missing.txt: cannot be opened"),
              std::string::npos);
}

TEST_F(LayoutBuilder, DeepNestingIsCutOffNotFatal) {
    std::string deep;
    // Five thousand type words in a row nest far deeper than the builder allows; the nesting is
    // reported and a window is still returned.
    for (int i = 0; i < 5000; ++i)
        deep += "Panel ";
    testing::internal::CaptureStdout();
    hxCWindow* window = Open(deep);
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(output.find("nest deeper than"), std::string::npos);
}

TEST_F(LayoutBuilder, PanelTakesItsImageSizeAndTextBoxTheLayoutSize) {
    // The fake sprite store gives pic.png a size of 64 by 32, which the panel takes in place of
    // the layout's 500 by 400.
    sprites->sizes["pic.png"] = {64, 32};
    hxCWindow* window = Open("Panel { image=pic.png width 500 height 400\n"
                             "  TextBox { name=\"t\" text=key textHFormatting=Left width 0 height 0 } }");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetWidth(), 64);
    EXPECT_EQ(window->GetHeight(), 32);
    auto* text = dynamic_cast<hxCTextBox*>(window->FindByName("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetWidth(), 0);
    // A text box keeps its layout size even when it is 0; Left formatting is checked as
    // justification 1 in the fake text description.
    EXPECT_EQ(guitest::FakeText(text->GetTextSprite())->description.justification, 1);
}

TEST_F(LayoutBuilder, FixtureWithEveryElementTypeBuildsWithoutComplaint) {
    std::ifstream file(std::string(FERNWOOD_SOURCE_DIR) + "/tests/fixtures/layouts/allElements.txt");
    std::stringstream text;
    text << file.rdbuf();
    testing::internal::CaptureStdout();
    hxCWindow* window = Open(text.str());
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_NE(window, nullptr);
    // Builder diagnostics begin with "Layout ", so no such text in the output means the fixture
    // raised no complaint.
    EXPECT_EQ(output.find("Layout "), std::string::npos) << output;
    // The fixture's top panel has seven children, and each child takes the layer of the top-level
    // window.
    EXPECT_EQ(window->GetChildren().size(), 7u);
    for (const auto& child : window->GetChildren())
        EXPECT_EQ(child->GetLayer(), window->GetLayer()) << child->GetName();
}

TEST_F(LayoutBuilder, DemoGalleryAndScreenFadeBuildWithoutComplaint) {
    for (const char* path : {"gui/layouts/shared/styles.txt", "gui/layouts/test/gallery.txt",
                             "gui/layouts/misc/screenFade.txt"}) {
        std::ifstream file(std::string(FERNWOOD_SOURCE_DIR) + "/data/" + path);
        std::stringstream text;
        text << file.rdbuf();
        files[path] = text.str();
    }
    testing::internal::CaptureStdout();
    hxCWindow* gallery = manager->OpenLayout("gui/layouts/test/gallery.txt", true, Root());
    hxCWindow* fade = manager->OpenLayout("gui/layouts/misc/screenFade.txt", false, Root());
    std::string output = testing::internal::GetCapturedStdout();
    ASSERT_NE(gallery, nullptr);
    ASSERT_NE(fade, nullptr);
    // Only the element types built elsewhere (sliders, animated, particle and movie panels) may be unknown.
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Only lines beginning with "Layout " are diagnostics; any other output is skipped.
        if (line.rfind("Layout ", 0) != 0)
            continue;
        bool elsewhere = false;
        for (const char* type : {"\"Slider\"", "\"AnimatedPanel\"", "\"ParticlePanel\"", "\"MoviePanel\""})
            elsewhere = elsewhere || line.find(type) != std::string::npos;
        EXPECT_TRUE(elsewhere) << line;
    }
    // The screen fade layout sets layer 100 for itself.
    EXPECT_EQ(fade->GetLayer(), 100);
    EXPECT_NE(gallery->FindByName("GalleryTextRight"), nullptr);
}

} // namespace
