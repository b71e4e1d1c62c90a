#include "title/CGameSpecificGame.h"

#include "title/CGameSpecificGameLevel.h"

#include <memory>

std::unique_ptr<hxCHOGGameLevel> CGameSpecificGame::CreateLevel(hxCDataFile& playerSettings) {
    return std::make_unique<CGameSpecificGameLevel>(playerSettings);
}
