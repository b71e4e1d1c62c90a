/*
 * Player settings for the title. The constructor opens the named player file, and the reset sets
 * the four title score keys to zero or empty. CurrentPlayerFile reaches the active player's file
 * through the profile manager.
 */
#include "title/CGameSpecificUserSettings.h"

#include "core/hxCoreRegistry.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"

namespace keys = CGameSpecificUserSettingsKeys;

CGameSpecificUserSettings::CGameSpecificUserSettings(const std::string& playerFileName) {
    OpenPlayerFile(playerFileName);
}

void CGameSpecificUserSettings::ResetTitleValues() {
    StoreInt(keys::kTime, 0);
    StoreValue(keys::kCollectedItems, "");
    StoreInt(keys::kSkillScore, 0);
    StoreInt(keys::kBonusScore, 0);
}

hxCDataFile* CGameSpecificUserSettings::CurrentPlayerFile() {
    hxCProfileManager* profiles = hxGetProfileManager();
    // Returns none when either the profile manager or its user settings are missing.
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    return settings != nullptr ? settings->GetPlayerFile() : nullptr;
}
