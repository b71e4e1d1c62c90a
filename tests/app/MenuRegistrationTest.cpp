/*
 * Registers the framework menus into a fresh hxCHOGMenuFactory while standard output is captured,
 * and compares the printed lines with a fixed list of 24 menu class names in a fixed order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/hxMenuRegistration.h"
#include "gui/hxCHOGMenuFactory.h"

// The start-up lines name the menu classes in their fixed order, the in-game GUI at its place between the
// quit confirmation and the splash screens.
TEST(MenuRegistration, FrameworkMenusRegisterInTheirFixedOrder) {
    hxCHOGMenuFactory menus;
    // Capture starts before registration, so its lines go into gtest's buffer rather than the
    // console; GetCapturedStdout then ends the capture.
    testing::internal::CaptureStdout();
    hxRegisterFrameworkMenus(menus);
    std::istringstream lines(testing::internal::GetCapturedStdout());
    std::vector<std::string> registered;
    // Lines are split on newlines without trimming, so any other text printed during registration
    // becomes an extra or different entry.
    for (std::string line; std::getline(lines, line);)
        registered.push_back(line);
    const std::vector<std::string> expected = {"Registering menu: hxCHOGConfirmMenu",
                                               "Registering menu: hxCHOGMainMenu",
                                               "Registering menu: hxCHOGOptionsMenu",
                                               "Registering menu: hxCHOGHighScoresMenu",
                                               "Registering menu: hxCHOGChoosePlayerMenu",
                                               "Registering menu: hxCHOGNewPlayerMenu",
                                               "Registering menu: hxCHOGInfoBoxMenu",
                                               "Registering menu: hxCHOGCreditsMenu",
                                               "Registering menu: hxCHOGConversationPanel",
                                               "Registering menu: hxCHOGQuitMenu",
                                               "Registering menu: hxCHOGStoryPanel",
                                               "Registering menu: hxCHOGGUI",
                                               "Registering menu: hxCHOGPauseMenu",
                                               "Registering menu: hxCHOGMiniGameGUI",
                                               "Registering menu: hxCHOGWellDoneScreen",
                                               "Registering menu: hxCHOGSplashScreens",
                                               "Registering menu: hxCHOGScreenFade",
                                               "Registering menu: hxCHOGTutorialDialogue",
                                               "Registering menu: hxCHOGCollectInventoryScreen",
                                               "Registering menu: hxCHOGLanguageMenu",
                                               "Registering menu: hxCHOGJournal",
                                               "Registering menu: hxCHOGScreenCrack",
                                               "Registering menu: hxCHOGAdvertMenu",
                                               "Registering menu: hxCHOGMoviePanel"};
    // The whole vectors are compared, so a missing, duplicated, extra or reordered registration
    // fails, and gtest prints both vectors.
    EXPECT_EQ(registered, expected);
}
