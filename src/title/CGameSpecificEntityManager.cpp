#include "title/CGameSpecificEntityManager.h"

#include "core/hxCoreRegistry.h"
#include "entity/hxCSaveText.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "title/CGameSpecificUserSettings.h"

void CGameSpecificEntityManager::OnUpdate(uint32_t elapsedMs) {
    // The clock stops at the last find: the fading items, the sparkle sweep and the windows before the
    // score window are no play and cost no time bonus. It saturates rather than wrapping back to a fresh
    // limit after 49 days of play.
    if (IsClockRunning())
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

bool CGameSpecificEntityManager::IsClockRunning() const {
    // Until the act moves on, a scene whose every group is done stays done: the round's end runs or the
    // scene is only looked at. A scene without pictures keeps its clock.
    return GetGroups().empty() || !IsEveryGroupDone();
}
