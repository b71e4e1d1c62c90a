/*
 * Supplies the title's pieces to the framework: its level class, menu and element factories, the
 * score window's constructor and an auto-player. It also defines the two free functions through
 * which the framework obtains the game object and the player settings object.
 */
#include "title/CGameSpecificGame.h"

#include <memory>
#include <string>
#include <vector>

#include "app/hxCAutoPlayButtonStrategy.h"
#include "app/hxCAutoPlayer.h"
#include "app/hxTitle.h"

#include "title/CAutoPlaySkillGameStrategy.h"
#include "title/CEndOfRoundScoreWindow.h"
#include "title/CEndScreenGUI.h"
#include "title/CGameSpecificGameLevel.h"
#include "title/CGameSpecificHOGMenuFactory.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CGameSpecificWindowElementFactory.h"

std::unique_ptr<hxCHOGGameLevel> CGameSpecificGame::CreateLevel(hxCDataFile& playerSettings) {
    return std::make_unique<CGameSpecificGameLevel>(playerSettings);
}

void CGameSpecificGame::CreateFactories() {
    // The base factories are created first and the constructor after them, so score windows made
    // through hxCHOGEndOfRoundScoreWindow's registered constructor come out as
    // CEndOfRoundScoreWindow.
    hxCGame::CreateFactories();
    hxCHOGEndOfRoundScoreWindow::RegisterConstructor(
        std::make_unique<CEndOfRoundScoreWindow::CMyConstructor>());
}

hxCHOGMenuFactory* CGameSpecificGame::NewMenuFactory() {
    return new CGameSpecificHOGMenuFactory();
}

hxCWindowElementFactory* CGameSpecificGame::NewElementFactory() {
    return new CGameSpecificWindowElementFactory();
}

std::unique_ptr<hxCAutoPlayer> CGameSpecificGame::CreateAutoPlayer() {
    // The base auto-player gets three more strategies. The score window and the end screen are
    // each left by pressing the named button, and the skill game has its own strategy.
    std::unique_ptr<hxCAutoPlayer> player = hxCGame::CreateAutoPlayer();
    player->AddStrategyFirst(std::make_unique<hxCAutoPlayButtonStrategy>(
        "score window", hxCHOGEndOfRoundScoreWindow::kWindowName,
        std::vector<std::string>{CEndOfRoundScoreWindow::kContinueButton}));
    player->AddStrategyFirst(std::make_unique<hxCAutoPlayButtonStrategy>(
        "end screen", "EndScreenWindow", std::vector<std::string>{CEndScreenGUI::kButtonName}));
    player->AddStrategyFirst(std::make_unique<CAutoPlaySkillGameStrategy>());
    return player;
}

std::unique_ptr<hxCGame> hxCreateTitleGame() {
    return std::make_unique<CGameSpecificGame>();
}

std::unique_ptr<hxCUserSettings> hxCreateTitleUserSettings(const std::string& playerFileName) {
    return std::make_unique<CGameSpecificUserSettings>(playerFileName);
}
