/*
 * Extends the hidden-object level with an item panel window, three entity actions and a skill game
 * that outlasts leaving the scene. OnGUICreated opens the panel, and OnLevelLoaded builds the
 * actions and replays an owed skill game. GetItemPanel finds the panel again by name on every
 * call. CollectPendingStory and the destructor record the skill item of an unawarded skill game in
 * the scene's pending story, so a restored scene can open that game again.
 */
#include "title/CGameSpecificGameLevel.h"

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxDiagnostics.h"
#include "play/hxCEntityManager.h"
#include "title/CBonusEntityAction.h"
#include "title/CCollectionListEntityAction.h"
#include "title/CGameSpecificEntityManager.h"
#include "title/CGameSpecificUserSettings.h"
#include "title/CRouletteEntityAction.h"
#include "title/CSecondaryGUI.h"
#include "title/CSkillGameScreen.h"

namespace keys = CGameSpecificUserSettingsKeys;

CGameSpecificGameLevel::CGameSpecificGameLevel(hxCDataFile& playerSettings)
    : hxCHOGGameLevel(playerSettings) {}

CGameSpecificGameLevel::~CGameSpecificGameLevel() {
    // The actions are released first because they were built on the entity manager and on a
    // callback that reaches this level.
    rouletteAction.reset();
    collectionListAction.reset();
    bonusAction.reset();
    // A skill game not yet awarded goes with its level and stays owed: the scene's state (saved once this
    // part of the level is gone) names its skill item.
    if (entityManager && loaded)
        CollectSkillGame(entityManager->GetPendingStory());
    // The windows close only after the owed entry is taken above, because CollectSkillGame reads
    // the open skill game window.
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    if (hxCWindow* game = windows->FindWindowNamed(CSkillGameScreen::kWindowName))
        windows->RequestClose(game, false);
    if (CSecondaryGUI* panel = GetItemPanel())
        windows->RequestClose(panel, false);
}

void CGameSpecificGameLevel::CollectPendingStory(hxCPendingStory& story) {
    hxCHOGGameLevel::CollectPendingStory(story);
    CollectSkillGame(story);
}

void CGameSpecificGameLevel::CollectSkillGame(hxCPendingStory& story) const {
    std::string owed;
    hxCWindowManager* windows = hxGetWindowManager();
    auto* game = dynamic_cast<CSkillGameScreen*>(
        windows != nullptr ? windows->FindWindowNamed(CSkillGameScreen::kWindowName) : nullptr);
    CSecondaryGUI* panel = GetItemPanel();
    // A game is owed only when the skill game is open, has no award yet (GetAwarded below 0) and
    // the panel knows the item that opened it. Any other case writes an empty name, which clears
    // an earlier entry.
    if (game != nullptr && game->GetAwarded() < 0 && panel != nullptr && panel->GetSkillSource() != nullptr)
        if (auto* attributes = panel->GetSkillSource()->GetComponent<hxCAttributeComponent>())
            owed = attributes->GetString("name");
    story.Set(kOwedSkillGame, owed);
}

std::unique_ptr<hxCEntityManager> CGameSpecificGameLevel::CreateEntityManager(hxICursorControl* cursors) {
    return std::make_unique<CGameSpecificEntityManager>(scenePath, parameters,
                                                        static_cast<uint32_t>(actNumber));
}

CSecondaryGUI* CGameSpecificGameLevel::GetItemPanel() const {
    hxCWindowManager* windows = hxGetWindowManager();
    // hasItemPanel stays false until OnGUICreated opens the layout, so before then, and in "end"
    // levels, there is no panel.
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
    // This is a substring match anywhere in the path, so "scenes/legend_1" skips the panel too.
    if (scenePath.find("end") != std::string::npos || windows == nullptr)
        return;
    const std::string layout = parameters.GetString(kItemPanelParameter, kDefaultItemPanelLayout);
    if (windows->OpenLayout(layout, false, windows->GetRootWindow()) != nullptr) {
        windows->AttachPendingWindows();
        hasItemPanel = true;
    }
}

void CGameSpecificGameLevel::OnLevelLoaded(const std::string& sceneName, hxICursorControl* cursors) {
    // The callback looks the panel up on each call rather than capturing it, so the actions see a
    // panel opened or closed later.
    auto itemPanel = [this] { return GetItemPanel(); };
    rouletteAction = std::make_unique<CRouletteEntityAction>(*entityManager, itemPanel);
    collectionListAction = std::make_unique<CCollectionListEntityAction>(*entityManager, itemPanel);
    bonusAction = std::make_unique<CBonusEntityAction>(*entityManager, itemPanel);
    // No entry under the scene path in the player settings means a first play. Bonus, skill score
    // and hints then start at "0", and the time key is not touched here.
    if (playerSettings.GetValue(scenePath).empty())
        for (const char* key : {keys::kBonusScore, keys::kSkillScore, keys::kHints})
            playerSettings.SetValue(key, "0");
    // A continued scene whose skill game was left before its award plays it again.
    const std::string owedSkill =
        restored ? entityManager->GetPendingStory().Get(kOwedSkillGame) : std::string();
    // Only a restored scene reads an owed entry, so a fresh load gets an empty name and stops
    // here.
    if (owedSkill.empty())
        return;
    hxIEntity* source = entityManager->FindEntityByName(owedSkill);
    CSecondaryGUI* panel = GetItemPanel();
    if (source != nullptr && panel != nullptr)
        panel->OpenSkillGame(*source);
    else
        hxReport("%s: the skill game owed for %s cannot be played again: %s\n", scenePath.c_str(),
                 owedSkill.c_str(), source == nullptr ? "no such item" : "no item panel");
}
