/*
 * Registers every framework and front-end menu class with the menu factory from one fixed table,
 * then hands the core its front-end screen hooks. Each entry pairs the name the factory registers
 * a class under with a creator. The creator is either the generic Create template, which makes a
 * new instance with new, or the class's own static Create. Some names come from the class's
 * kClassName constant and the rest are written out, so a written name must match its class by
 * hand.
 */
#include "app/hxMenuRegistration.h"

#include "frontend/hxCHOGAdvertMenu.h"
#include "frontend/hxCHOGChoosePlayerMenu.h"
#include "frontend/hxCHOGConfirmMenu.h"
#include "frontend/hxCHOGCreditsMenu.h"
#include "frontend/hxCHOGHighScoresMenu.h"
#include "frontend/hxCHOGInfoBoxMenu.h"
#include "frontend/hxCHOGLanguageMenu.h"
#include "frontend/hxCHOGMainMenu.h"
#include "frontend/hxCHOGMoviePanel.h"
#include "frontend/hxCHOGNewPlayerMenu.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "frontend/hxCHOGPauseMenu.h"
#include "frontend/hxCHOGQuitMenu.h"
#include "frontend/hxCHOGScreenCrack.h"
#include "frontend/hxCHOGSplashScreens.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCHOGScreenFade.h"
#include "hog/hxCHOGCollectInventoryScreen.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHOGJournal.h"
#include "hog/hxCHOGStoryPanel.h"
#include "hog/hxCHOGWellDoneScreen.h"
#include "play/hxCHOGConversationPanel.h"
#include "play/hxCHOGGUI.h"
#include "play/hxCHOGMiniGameGUI.h"
#include "play/hxCHOGTutorialDialogue.h"

namespace {

// Matches the factory's Creator type by returning a newly allocated menu through its hxIHOGMenu
// base.
template <class Menu> hxIHOGMenu* Create() {
    return new Menu();
}

// One table row: the registration name and the function that builds an instance.
struct MenuRegistration {
    const char* className;
    hxCHOGMenuFactory::Creator creator;
};

// Every menu class, in registration order (the start-up lines list them in this order). Each menu joins
// this table, at its place in the order, when it is built: hxCHOGConfirmMenu, hxCHOGMainMenu,
// hxCHOGOptionsMenu, hxCHOGHighScoresMenu, hxCHOGChoosePlayerMenu, hxCHOGNewPlayerMenu, hxCHOGInfoBoxMenu,
// hxCHOGCreditsMenu, hxCHOGConversationPanel, hxCHOGQuitMenu, hxCHOGStoryPanel, hxCHOGGUI, hxCHOGPauseMenu,
// hxCHOGMiniGameGUI, hxCHOGWellDoneScreen, hxCHOGSplashScreens, hxCHOGScreenFade, hxCHOGTutorialDialogue,
// hxCHOGCollectInventoryScreen, hxCHOGLanguageMenu, hxCHOGJournal, hxCHOGScreenCrack, hxCHOGAdvertMenu,
// hxCHOGMoviePanel.
const MenuRegistration kFrameworkMenus[] = {
    {"hxCHOGConfirmMenu", Create<hxCHOGConfirmMenu>},
    {"hxCHOGMainMenu", Create<hxCHOGMainMenu>},
    {"hxCHOGOptionsMenu", Create<hxCHOGOptionsMenu>},
    {"hxCHOGHighScoresMenu", Create<hxCHOGHighScoresMenu>},
    {"hxCHOGChoosePlayerMenu", Create<hxCHOGChoosePlayerMenu>},
    {"hxCHOGNewPlayerMenu", Create<hxCHOGNewPlayerMenu>},
    {"hxCHOGInfoBoxMenu", Create<hxCHOGInfoBoxMenu>},
    {"hxCHOGCreditsMenu", Create<hxCHOGCreditsMenu>},
    {hxCHOGConversationPanel::kClassName, &hxCHOGConversationPanel::Create},
    {"hxCHOGQuitMenu", Create<hxCHOGQuitMenu>},
    {hxCHOGStoryPanel::kClassName, &hxCHOGStoryPanel::Create},
    {hxCHOGGUI::kClassName, &hxCHOGGUI::Create},
    {"hxCHOGPauseMenu", Create<hxCHOGPauseMenu>},
    {"hxCHOGMiniGameGUI", Create<hxCHOGMiniGameGUI>},
    {hxCHOGWellDoneScreen::kClassName, Create<hxCHOGWellDoneScreen>},
    {"hxCHOGSplashScreens", Create<hxCHOGSplashScreens>},
    {"hxCHOGScreenFade", Create<hxCHOGScreenFade>},
    {hxCHOGTutorialDialogue::kClassName, &hxCHOGTutorialDialogue::Create},
    {hxCHOGCollectInventoryScreen::kClassName, &hxCHOGCollectInventoryScreen::Create},
    {"hxCHOGLanguageMenu", Create<hxCHOGLanguageMenu>},
    {hxCHOGJournal::kClassName, &hxCHOGJournal::Create},
    {"hxCHOGScreenCrack", Create<hxCHOGScreenCrack>},
    {"hxCHOGAdvertMenu", Create<hxCHOGAdvertMenu>},
    {"hxCHOGMoviePanel", Create<hxCHOGMoviePanel>},
};

} // namespace

void hxRegisterFrameworkMenus(hxCHOGMenuFactory& menus) {
    // Registration follows the table's order exactly, which is also the order the start-up lines
    // list.
    for (const MenuRegistration& registration : kFrameworkMenus)
        menus.RegisterMenu(registration.className, registration.creator);
    // The core receives the pause menu's opener, the full-screen movie player and the pause menu's
    // window name in one FrontEndScreens value. This lets it open those screens without naming
    // their classes.
    hxCHOGCore::FrontEndScreens screens;
    screens.openPauseMenu = &hxCHOGPauseMenu::Open;
    screens.playFullScreenMovie = &hxCHOGMoviePanel::PlayFullScreenMovie;
    screens.pauseMenuWindow = hxCHOGPauseMenu::kWindowName;
    hxCHOGCore::InstallFrontEndScreens(screens);
}
