#include "gui/hxCHOGMenuFactory.h"

#include <cstdio>

#include "frontend/hxCHOGAdvertMenu.h"
#include "frontend/hxCHOGChoosePlayerMenu.h"
#include "frontend/hxCHOGConfirmMenu.h"
#include "frontend/hxCHOGCreditsMenu.h"
#include "frontend/hxCHOGHighScoresMenu.h"
#include "frontend/hxCHOGInfoBoxMenu.h"
#include "frontend/hxCHOGLanguageMenu.h"
#include "frontend/hxCHOGMainMenu.h"
#include "frontend/hxCHOGNewPlayerMenu.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "frontend/hxCHOGPauseMenu.h"
#include "frontend/hxCHOGQuitMenu.h"
#include "frontend/hxCHOGSplashScreens.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxIWindowElement.h"

namespace {

template <class Menu> hxIHOGMenu* Create() {
    return new Menu();
}

struct MenuRegistration {
    const char* className;
    hxCHOGMenuFactory::Creator creator;
};

// The framework's menu classes, in registration order. Each menu joins this table, at its place in the
// order, when it is built: hxCHOGConfirmMenu, hxCHOGMainMenu, hxCHOGOptionsMenu, hxCHOGHighScoresMenu,
// hxCHOGChoosePlayerMenu, hxCHOGNewPlayerMenu, hxCHOGInfoBoxMenu, hxCHOGCreditsMenu,
// hxCHOGConversationPanel, hxCHOGQuitMenu, hxCHOGStoryPanel, hxCHOGGUI, hxCHOGPauseMenu,
// hxCHOGMiniGameGUI, hxCHOGWellDoneScreen, hxCHOGSplashScreens, then the screen fade, then
// hxCHOGTutorialDialogue, hxCHOGCollectInventoryScreen, hxCHOGLanguageMenu, hxCHOGJournal,
// hxCHOGScreenCrack, hxCHOGAdvertMenu, hxCHOGMoviePanel.
const MenuRegistration kFrameworkMenus[] = {
    {"hxCHOGConfirmMenu", Create<hxCHOGConfirmMenu>},
    {"hxCHOGMainMenu", Create<hxCHOGMainMenu>},
    {"hxCHOGOptionsMenu", Create<hxCHOGOptionsMenu>},
    {"hxCHOGHighScoresMenu", Create<hxCHOGHighScoresMenu>},
    {"hxCHOGChoosePlayerMenu", Create<hxCHOGChoosePlayerMenu>},
    {"hxCHOGNewPlayerMenu", Create<hxCHOGNewPlayerMenu>},
    {"hxCHOGInfoBoxMenu", Create<hxCHOGInfoBoxMenu>},
    {"hxCHOGCreditsMenu", Create<hxCHOGCreditsMenu>},
    {"hxCHOGQuitMenu", Create<hxCHOGQuitMenu>},
    {"hxCHOGPauseMenu", Create<hxCHOGPauseMenu>},
    {"hxCHOGSplashScreens", Create<hxCHOGSplashScreens>},
    {"hxCHOGScreenFade", Create<hxCHOGScreenFade>},
    {"hxCHOGLanguageMenu", Create<hxCHOGLanguageMenu>},
    {"hxCHOGAdvertMenu", Create<hxCHOGAdvertMenu>},
};

} // namespace

void hxCHOGMenuFactory::RegisterFrameworkMenus() {
    for (const MenuRegistration& registration : kFrameworkMenus)
        RegisterMenu(registration.className, registration.creator);
}

void hxCHOGMenuFactory::RegisterMenu(const std::string& className, Creator creator) {
    std::printf("Registering menu: %s\n", className.c_str());
    creators.emplace(hxIWindowElement::HashTypeName(className), creator);
}

hxIHOGMenu* hxCHOGMenuFactory::CreateMenu(uint32_t classHash) const {
    auto found = creators.find(classHash);
    return found == creators.end() ? nullptr : found->second();
}
