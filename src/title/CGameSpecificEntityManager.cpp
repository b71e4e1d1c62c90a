#include "title/CGameSpecificEntityManager.h"

#include "app/hxCoreRegistry.h"
#include "entity/hxCSaveText.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificUserSettings.h"

void CGameSpecificEntityManager::OnUpdate(uint32_t elapsedMs) {
    // Saturates rather than wrapping back to a fresh limit after 49 days of play.
    playTimeMs = elapsedMs > UINT32_MAX - playTimeMs ? UINT32_MAX : playTimeMs + elapsedMs;
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    if (hxCDataFile* playerFile = settings != nullptr ? settings->GetPlayerFile() : nullptr)
        playerFile->SetInt(CGameSpecificUserSettingsKeys::kTime, static_cast<int>(GetSecondsLeft()));
}

void CGameSpecificEntityManager::SaveExtra(hxCSaveText& text) {
    text.WriteUnsigned(playTimeMs);
}

void CGameSpecificEntityManager::LoadExtra(hxCSaveText& text) {
    if (!text.IsEmpty())
        playTimeMs = text.ReadUnsigned();
}

uint32_t CGameSpecificEntityManager::GetSecondsLeft() const {
    return playTimeMs < timeLimitMs ? (timeLimitMs - playTimeMs) / 1000 : 0;
}
