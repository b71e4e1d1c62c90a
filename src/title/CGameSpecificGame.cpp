#include "title/CGameSpecificGame.h"

#include <memory>

#include "title/CEndOfRoundScoreWindow.h"
#include "title/CGameSpecificGameLevel.h"
#include "title/CGameSpecificHOGMenuFactory.h"
#include "title/CGameSpecificWindowElementFactory.h"

std::unique_ptr<hxCHOGGameLevel> CGameSpecificGame::CreateLevel(hxCDataFile& playerSettings) {
    return std::make_unique<CGameSpecificGameLevel>(playerSettings);
}

void CGameSpecificGame::CreateFactories() {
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
