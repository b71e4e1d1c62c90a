/*
 * Checks the start-up lines printed by registering the title's menus: standard output is captured
 * around the single registration call, split into lines and compared with the expected list.
 */
#include "title/CGameSpecificHOGMenuFactory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The title's screens follow the framework's menus in their own fixed order in the start-up lines.
TEST(TitleMenuRegistration, TitleScreensRegisterInTheirFixedOrder) {
    CGameSpecificHOGMenuFactory menus;
    // Capture starts before registering, so every printed line is caught.
    testing::internal::CaptureStdout();
    menus.RegisterTitleMenus();
    std::istringstream lines(testing::internal::GetCapturedStdout());
    std::vector<std::string> registered;
    for (std::string line; std::getline(lines, line);)
        registered.push_back(line);
    const std::vector<std::string> expected = {
        "Registering menu: CEndScreenGUI", "Registering menu: CSecondaryGUI",
        "Registering menu: CSkillGameScreen", "Registering menu: CEndOfRoundScoreWindow",
        "Registering menu: CCongratsScreen"};
    // Comparing whole vectors fails on any extra, missing or reordered line.
    EXPECT_EQ(registered, expected);
}
