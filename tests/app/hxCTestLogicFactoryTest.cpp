// The unattended runs end the process with the system pointer back: the software cursor is switched off
// when they set the quit flag, and not before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "app/hxCTestExitGracefully.h"
#include "app/hxCTestLoadLevels.h"
#include "engine/TFile.h"
#include "gui/GuiTestSupport.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCCursorSwitch.h"

using namespace fernwood_test;

namespace {

class UnattendedRunQuit : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // An empty data folder: the level-loading run has no scene to load and quits at the main menu.
        savedDataFolder = RT50::GetDataFolder();
        RT50::SetDataFolder(scratch.Path().string());
        hxCCursorSwitch::SetCustomCursor(true);
        hxCCursorSwitch::SetHandler([this](bool on) { cursorShown.push_back(on); });
        cursorShown.clear();
    }
    void TearDown() override {
        hxCCursorSwitch::SetHandler(nullptr);
        hxCCursorSwitch::SetCustomCursor(true);
        hxCHOGCore::Destroy();
        RT50::SetDataFolder(savedDataFolder);
        GuiTest::TearDown();
    }

    ScratchFolder scratch{"fernwood-unattended-quit"};
    std::string savedDataFolder;
    std::vector<bool> cursorShown; // what the custom-cursor switch was told, in order
};

TEST_F(UnattendedRunQuit, TheSoftwareCursorGoesOffWhenTheRunQuits) {
    const struct {
        const char* run;
        std::function<std::unique_ptr<hxITestLogic>()> make;
    } runs[] = {
        {"exit gracefully", [] { return std::make_unique<hxCTestExitGracefully>(); }},
        {"load levels", [] { return std::make_unique<hxCTestLoadLevels>(); }},
    };
    for (const auto& row : runs) {
        cursorShown.clear();
        hxCHOGCore::Get().quit = false;
        std::unique_ptr<hxITestLogic> logic = row.make();
        // Before the main menu is there the run waits and leaves the cursor alone.
        logic->Update(16);
        EXPECT_FALSE(hxCHOGCore::Get().quit) << row.run;
        EXPECT_TRUE(cursorShown.empty()) << row.run;

        hxCWindow* menu = Open("Panel { name=\"MainMenuWindow\" }");
        ASSERT_NE(menu, nullptr);
        logic->Update(16);
        EXPECT_TRUE(hxCHOGCore::Get().quit) << row.run;
        EXPECT_EQ(cursorShown, std::vector<bool>{false}) << row.run;
        EXPECT_FALSE(hxCCursorSwitch::IsCustomCursor()) << row.run;
        manager->RequestClose(menu, false);
    }
}

} // namespace
