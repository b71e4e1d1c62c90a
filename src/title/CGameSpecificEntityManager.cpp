#include "title/CGameSpecificEntityManager.h"

#include "entity/hxCSaveText.h"

void CGameSpecificEntityManager::OnUpdate(uint32_t elapsedMs) {
    // Saturates rather than wrapping back to a fresh limit after 49 days of play.
    playTimeMs = elapsedMs > UINT32_MAX - playTimeMs ? UINT32_MAX : playTimeMs + elapsedMs;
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
