/*
 * Registers the title's five screens with the menu factory. Each entry pairs a screen's class name
 * with a creator that allocates a default-constructed instance of that screen. RegisterTitleMenus
 * walks the table and registers the entries in the order listed.
 */
#include "title/CGameSpecificHOGMenuFactory.h"

#include "title/CCongratsScreen.h"
#include "title/CEndOfRoundScoreWindow.h"
#include "title/CEndScreenGUI.h"
#include "title/CSecondaryGUI.h"
#include "title/CSkillGameScreen.h"

namespace {
// Gives each table row a plain function that allocates that screen type, so one table can hold
// every creator.
template <class Menu> hxIHOGMenu* Create() {
    return new Menu();
}

struct TitleMenu {
    const char* className;
    hxCHOGMenuFactory::Creator creator;
};

// The title's screens, in registration order (the start-up lines list them after the framework's menus).
const TitleMenu kTitleMenus[] = {
    {CEndScreenGUI::kClassName, Create<CEndScreenGUI>},
    {CSecondaryGUI::kClassName, Create<CSecondaryGUI>},
    {CSkillGameScreen::kClassName, Create<CSkillGameScreen>},
    {CEndOfRoundScoreWindow::kClassName, Create<CEndOfRoundScoreWindow>},
    {CCongratsScreen::kClassName, Create<CCongratsScreen>},
};
} // namespace

void CGameSpecificHOGMenuFactory::RegisterTitleMenus() {
    for (const TitleMenu& menu : kTitleMenus)
        RegisterMenu(menu.className, menu.creator);
}
