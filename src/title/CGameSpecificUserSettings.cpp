#include "title/CGameSpecificUserSettings.h"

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
