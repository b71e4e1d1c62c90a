#include "title/CGameSpecificGame.h"

#include "title/CGameSpecificGameLevel.h"

#include <memory>

#include "app/hxCoreRegistry.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificUserSettings.h"

void CGameSpecificGame::CreateUserSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    if (profiles == nullptr)
        return;
    profiles->SetUserSettings(std::make_unique<CGameSpecificUserSettings>(profiles->GetLastProfileFile()));
}

std::unique_ptr<hxCHOGGameLevel> CGameSpecificGame::CreateLevel(hxCDataFile& playerSettings) {
    return std::make_unique<CGameSpecificGameLevel>(playerSettings);
}
