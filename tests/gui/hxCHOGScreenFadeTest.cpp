/*
 * Tests for hxCHOGScreenFade, a full-screen cover that fades between covered and clear as the
 * window manager updates, built from a small layout with a top-screen text box and a saving
 * message. The fixture opens the fade as a non-modal overlay and runs one 16 ms update so that it
 * is attached before each test. The tests then step UpdateGui and check several results: the
 * fade's level, its backing sprite's alpha, the manager's pointer and input gates, the closing of
 * windows once cover is complete, and the timing of the save message. A second fixture loads the
 * shipped data files to check the geometry of the demo's fade.
 */
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "TestSupport.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCTextBox.h"
#include "platform/hxCThreadManager.h"

namespace {

using guitest::Fake;
using guitest::GuiTest;

// The window and its top text box both start at fadeAlphaPercentage 100, so every test begins
// fully covered; the message's raw text is replaced, since the saving test expects it to read
// "Saving...".
const char* const kFadeLayout =
    "hxCHOGScreenFade { name=\"ScreenFadeWindow\" width 1366 height 768 "
    "fadeAlphaPercentage 100\n"
    "  TextBox { name=\"TopScreenFade\" fadeAlphaPercentage 100 width 10 height 10 }\n"
    "  TextBox { name=\"SavingDataMessage\" text=saving fadeAlphaPercentage 50 }\n}";

class ScreenFade : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Passing false opens the fade non-modal, so it does not take the pointer the way a modal
        // dialog would.
        fade = dynamic_cast<hxCHOGScreenFade*>(Open(kFadeLayout, false));
        ASSERT_NE(fade, nullptr);
        // As an overlay, the fade is left out of the top-layer count that later windows stack on.
        fade->SetOverlay(true);
        // Windows opened outside an update wait on the pending list; this update attaches the fade
        // to the root.
        manager->UpdateGui(16);
    }
    hxCHOGScreenFade* fade = nullptr;
};

TEST_F(ScreenFade, StartsCoveredAndClearsIn66UnitSteps) {
    EXPECT_TRUE(fade->IsFullyCovered());
    EXPECT_TRUE(manager->IsScreenFullyCovered());
    fade->FadeToClear();
    EXPECT_TRUE(fade->IsActive());
    int updates = 0;
    // The cap of 100 updates ends the loop if the level never reaches zero, so a failure shows as
    // a wrong count instead of a hang.
    while (fade->GetLevel() > 0 && updates < 100) {
        manager->UpdateGui(100);
        ++updates;
        if (updates == 1) {
            // Each 100 ms update takes 66 from the level of 400; the backing alpha is the level as
            // a percentage, 334 * 100 / 400 = 83.5, truncated to 83.
            EXPECT_EQ(fade->GetLevel(), 400 - 66);
            EXPECT_EQ(fade->GetBackingAlphaPercent(), 83); // 334 / 400, truncated
        }
    }
    // Six steps leave 400 - 396 = 4, and the seventh stops the level at 0 instead of letting it go
    // below.
    EXPECT_EQ(updates, 7);
    EXPECT_EQ(Fake(fade->GetBackingSprite())->state.alpha, 0.0f);
    // Active until the update after the target is reached: pointer input is dropped until then.
    EXPECT_TRUE(fade->IsActive());
    EXPECT_FALSE(manager->IsPointerInputAllowed());
    // This extra update is the one that notices the target was reached, makes the fade inactive
    // and lets pointer input through again.
    manager->UpdateGui(100);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(manager->IsPointerInputAllowed());
}

TEST_F(ScreenFade, FadeAlreadyAtItsTargetStaysInactive) {
    // Fading to cover while already covered, and fading to clear after SetClear, start nothing
    // because the level already equals the target.
    fade->FadeToCover(false);
    EXPECT_FALSE(fade->IsActive());
    fade->SetClear();
    fade->FadeToClear();
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(fade->GetBackingAlphaPercent(), 0);
}

TEST_F(ScreenFade, FullCoverClosesTheQuitDialogAndWindowsWaitingForIt) {
    fade->FadeToClear();
    // Ten 100 ms updates are more than the seven a full clear needs, so the fade starts this test
    // at level 0.
    for (int i = 0; i < 10; ++i)
        manager->UpdateGui(100);
    Open("Panel { name=\"QuitGameMenuWindow\" }");
    hxCWindow* level = Open("Panel { name=\"level\" }", false);
    manager->UpdateGui(16);
    // The close request only marks the level window; it stays open until the fade has covered the
    // screen.
    manager->RequestClose(level, true);
    EXPECT_TRUE(level->IsCloseRequested());
    fade->FadeToCover(false);
    manager->UpdateGui(100);
    EXPECT_NE(manager->FindWindowNamed("level"), nullptr);
    // Together with the update above these make eight, one more than a full cover from 0 takes, so
    // the cover is complete and the marked windows are gone.
    for (int i = 0; i < 7; ++i)
        manager->UpdateGui(100);
    EXPECT_TRUE(fade->IsFullyCovered());
    EXPECT_EQ(manager->FindWindowNamed("level"), nullptr);
    EXPECT_EQ(manager->FindWindowNamed("QuitGameMenuWindow"), nullptr);
}

TEST_F(ScreenFade, SavingMessageBlocksInputUntilTheSaveIsDoneAndTheMinimumTimeHasPassed) {
    hxCThreadManager threads;
    // BeginSaveMessage looks the job up through the core's thread manager, so the local one is
    // installed here and removed at the end before it goes out of scope.
    hxGetCore().threadManager.Set(&threads);
    auto* message = dynamic_cast<hxCTextBox*>(fade->FindByName("SavingDataMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), "Saving...");
    EXPECT_FALSE(guitest::FakeText(message->GetTextSprite())->state.visible);
    // The job does nothing and ends at once, so the 50 ms minimum alone keeps the message up:
    // still saving after 30 ms, finished after 60.
    platform->saveMessageMinTimeMs = 50;
    int job = threads.StartJob([](void*) {}, nullptr, 0.0f);
    fade->BeginSaveMessage(job);
    EXPECT_TRUE(fade->IsSaving());
    EXPECT_TRUE(message->IsModal());
    EXPECT_TRUE(guitest::FakeText(message->GetTextSprite())->state.visible);
    EXPECT_TRUE(manager->IsInputBlocked());
    manager->UpdateGui(30);
    EXPECT_TRUE(fade->IsSaving());
    manager->UpdateGui(30);
    EXPECT_FALSE(fade->IsSaving());
    EXPECT_FALSE(manager->IsInputBlocked());
    EXPECT_FALSE(message->IsModal());
    hxGetCore().threadManager.Set(nullptr);
}

TEST_F(ScreenFade, MissingBackingSpritesAreReported) {
    testing::internal::CaptureStdout();
    // This fade has no fadeAlphaPercentage on itself or on its text box; each missing backing
    // sprite is reported with the file name and the element's name, and the window still opens.
    hxCWindow* bare = manager->OpenLayoutText("hxCHOGScreenFade { name=\"BareFade\" "
                                              "TextBox { name=\"TopScreenFade\" } }",
                                              "fade.txt", false, Root());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(bare, nullptr);
    EXPECT_NE(output.find("fade.txt: hxCHOGScreenFade \"BareFade\" has no backing sprite"), std::string::npos)
        << output;
    EXPECT_NE(output.find("text box \"TopScreenFade\" has no backing sprite"), std::string::npos) << output;
}

// The demo's fade covers the whole screen with both of its backings: a text style's height must not shrink
// the top-screen cover into a dark band across the middle of every fade.
class DemoScreenFade : public GuiTest {};

TEST_F(DemoScreenFade, CoversTheWholeScreenWithBothBackings) {
    // Both the shared styles and the fade layout are copied from the data folder into the
    // fixture's fake files, so the style heights that the layout uses take effect.
    for (const char* layout : {"gui/layouts/shared/styles.txt", hxCHOGScreenFade::kLayoutFile})
        files[layout] = fernwood_test::ReadWholeFile(fernwood_test::DataFolder() / layout);
    hxCWindow* fade = manager->OpenLayout(hxCHOGScreenFade::kLayoutFile, false, Root());
    ASSERT_NE(fade, nullptr);
    auto* top = dynamic_cast<hxCTextBox*>(fade->FindByName("TopScreenFade"));
    ASSERT_NE(top, nullptr);
    // Both the fade and its top text box must be full screen, 1366 by 768, and centred on y 384.
    for (hxCWindow* cover : {fade, static_cast<hxCWindow*>(top)}) {
        EXPECT_EQ(cover->GetWidth(), 1366) << cover->GetName();
        EXPECT_EQ(cover->GetHeight(), 768) << cover->GetName();
        EXPECT_EQ(cover->GetPosition().y, 384) << cover->GetName();
    }
}

} // namespace
