#include "title/CGameSpecificGameLevel.h"

#include "title/CGameSpecificEntityManager.h"

std::unique_ptr<hxCEntityManager> CGameSpecificGameLevel::CreateEntityManager(hxCCursorManager* cursors) {
    return std::make_unique<CGameSpecificEntityManager>(scenePath, parameters,
                                                        static_cast<uint32_t>(actNumber));
}

void CGameSpecificGameLevel::OnLevelLoaded(const std::string& sceneName, hxCCursorManager* cursors) {
    if (playerSettings.GetValue(scenePath).empty())
        for (const char* key : {"bonusScore", "skillScore", "hints"})
            playerSettings.SetValue(key, "0");
}
