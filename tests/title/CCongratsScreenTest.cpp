// The congratulation screen: its picture and sound take turns 1, 2, 3, 1 over the run of the program, and it
// closes itself once it has been up 4000 ms.
#include "title/CCongratsScreen.h"

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "gui/hxCPanel.h"

namespace {

// The layout names congrats1.png, and the screen is expected to swap in the picture for its own
// number.
const char* const kCongratsLayout = R"(
CCongratsScreen {
    name "CongratsWindow"
    Panel { name "BonusBackground" image=gui/graphics/panels/congrats1.png }
}
)";

class CongratsScreen : public titletest::TitleScreenTest {
  protected:
    void SetUp() override {
        titletest::TitleScreenTest::SetUp();
        hxGetCore().audioManager.Set(&audio);
        // The number sequence carries over between screens, so each test resets it to 1 to start
        // from a known turn.
        CCongratsScreen::SetNextNumber(1);
    }
    void TearDown() override {
        hxGetCore().audioManager.Set(nullptr);
        titletest::TitleScreenTest::TearDown();
    }
    // Opening only queues the window; attaching the pending windows makes it live before the test
    // inspects it.
    CCongratsScreen* Show() {
        auto* screen = dynamic_cast<CCongratsScreen*>(Open(kCongratsLayout));
        manager->AttachPendingWindows();
        return screen;
    }
    titletest::RecordingAudio audio;
};

TEST_F(CongratsScreen, PicturesAndSoundsTakeTurnsOneTwoThreeOne) {
    // Five openings cover the wrap from 3 back to 1 and one step past it.
    for (int number : {1, 2, 3, 1, 2}) {
        SCOPED_TRACE(number);
        audio.played.clear();
        CCongratsScreen* screen = Show();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetNumber(), number);
        auto* picture = dynamic_cast<hxCPanel*>(screen->FindByName("BonusBackground"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(static_cast<guitest::FakeSprite*>(picture->GetSprite().get())->path,
                  "gui/graphics/panels/congrats" + std::to_string(number) + ".png");
        // Every sound stops for the congratulation's own.
        EXPECT_EQ(audio.played, (std::vector<std::string>{"(stop)", "audio/sfx/congratulations" +
                                                                        std::to_string(number) + ".ogg"}));
        // Closing is queued too, so the attach call is needed before the next opening.
        manager->RequestClose(screen, false);
        manager->AttachPendingWindows();
    }
}

TEST_F(CongratsScreen, ClosesItselfAfterFourSeconds) {
    ASSERT_NE(Show(), nullptr);
    // At exactly 4000 ms the screen stays open. It closes only once its time passes 4000, here at
    // 4016 after one more frame.
    Run(4000, 16); // 250 frames, 4000 ms exactly: still up
    EXPECT_NE(manager->FindWindowNamed(CCongratsScreen::kWindowName), nullptr);
    manager->UpdateGui(16);
    manager->AttachPendingWindows();
    EXPECT_EQ(manager->FindWindowNamed(CCongratsScreen::kWindowName), nullptr);
}

} // namespace
