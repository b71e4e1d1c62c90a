#include "title/CGameSpecificGameLevel.h"

#include "app/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "title/CBonusEntityAction.h"
#include "title/CCollectionListEntityAction.h"
#include "title/CGameSpecificEntityManager.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CRouletteEntityAction.h"
#include "title/CSecondaryGUI.h"

namespace keys = CGameSpecificUserSettingsKeys;

CGameSpecificGameLevel::CGameSpecificGameLevel(hxCDataFile& playerSettings)
    : hxCHOGGameLevel(playerSettings) {}

CGameSpecificGameLevel::~CGameSpecificGameLevel() {
    rouletteAction.reset();
    collectionListAction.reset();
    bonusAction.reset();
    if (CSecondaryGUI* panel = GetItemPanel())
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->RequestClose(panel, false);
}

std::unique_ptr<hxCEntityManager> CGameSpecificGameLevel::CreateEntityManager(hxCCursorManager* cursors) {
    return std::make_unique<CGameSpecificEntityManager>(scenePath, parameters,
                                                        static_cast<uint32_t>(actNumber));
}

CSecondaryGUI* CGameSpecificGameLevel::GetItemPanel() const {
    hxCWindowManager* windows = hxGetWindowManager();
    if (!hasItemPanel || windows == nullptr)
        return nullptr;
    return dynamic_cast<CSecondaryGUI*>(windows->FindWindowNamed(CSecondaryGUI::kWindowName));
}

void CGameSpecificGameLevel::OnLevelUpdate(int elapsedMs) {
    if (CSecondaryGUI* panel = GetItemPanel())
        panel->UpdateSlide(elapsedMs);
}

bool CGameSpecificGameLevel::OnLevelMouseMove(const hxSPoint& point) {
    if (CSecondaryGUI* panel = GetItemPanel())
        panel->OnPointerMove(point);
    return true;
}

void CGameSpecificGameLevel::OnGUICreated(int act) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (scenePath.find("end") != std::string::npos || windows == nullptr)
        return;
    const std::string layout = parameters.GetString(kItemPanelParameter, kDefaultItemPanelLayout);
    if (windows->OpenLayout(layout, false, windows->GetRootWindow()) != nullptr) {
        windows->AttachPendingWindows();
        hasItemPanel = true;
    }
}

void CGameSpecificGameLevel::OnLevelLoaded(const std::string& sceneName, hxCCursorManager* cursors) {
    auto itemPanel = [this] { return GetItemPanel(); };
    rouletteAction = std::make_unique<CRouletteEntityAction>(*entityManager, itemPanel);
    collectionListAction = std::make_unique<CCollectionListEntityAction>(*entityManager, itemPanel);
    bonusAction = std::make_unique<CBonusEntityAction>(*entityManager, itemPanel);
    if (playerSettings.GetValue(scenePath).empty())
        for (const char* key : {keys::kBonusScore, keys::kSkillScore, keys::kHints})
            playerSettings.SetValue(key, "0");
}
