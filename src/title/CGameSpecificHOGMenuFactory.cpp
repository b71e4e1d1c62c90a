#include "title/CGameSpecificHOGMenuFactory.h"

#include "title/CCongratsScreen.h"
#include "title/CEndOfRoundScoreWindow.h"
#include "title/CEndScreenGUI.h"
#include "title/CSecondaryGUI.h"
#include "title/CSkillGameScreen.h"

namespace {
template <class Menu> hxIHOGMenu* Create() {
    return new Menu();
}
} // namespace

void CGameSpecificHOGMenuFactory::RegisterTitleMenus() {
    RegisterMenu(CSecondaryGUI::kClassName, Create<CSecondaryGUI>);
    RegisterMenu(CSkillGameScreen::kClassName, Create<CSkillGameScreen>);
    RegisterMenu(CCongratsScreen::kClassName, Create<CCongratsScreen>);
    RegisterMenu(CEndOfRoundScoreWindow::kClassName, Create<CEndOfRoundScoreWindow>);
    RegisterMenu(CEndScreenGUI::kClassName, Create<CEndScreenGUI>);
}
