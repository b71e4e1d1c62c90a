#pragma once
// The title's game level: the scene is played against the title's time limit, with the item panel beside
// it (not in levels named with "end") and the title's answers to collected items.

#include <memory>

#include "play/hxCHOGGameLevel.h"

class CBonusEntityAction;
class CCollectionListEntityAction;
class CRouletteEntityAction;
class CSecondaryGUI;

class CGameSpecificGameLevel : public hxCHOGGameLevel {
  public:
    explicit CGameSpecificGameLevel(hxCDataFile& playerSettings);
    // Deletes the three actions and closes the skill game (its award still owed, saved with the scene) and
    // the item panel.
    ~CGameSpecificGameLevel() override;

    // A CGameSpecificEntityManager (time limit 300000 ms, play time 0).
    std::unique_ptr<hxCEntityManager> CreateEntityManager(hxICursorControl* cursors) override;
    // The item panel slides.
    void OnLevelUpdate(int elapsedMs) override;
    // The pointer over the item panel opens it.
    bool OnLevelMouseMove(const hxSPoint& point) override;
    // The roulette, collection-list and bonus actions; a scene the player has never played starts the
    // scores and hints at 0.
    void OnLevelLoaded(const std::string& sceneName, hxICursorControl* cursors) override;
    // Unless the scene path contains "end", the layout the parameter "GUI2" names opens as the item panel.
    void OnGUICreated(int act) override;
    // The framework's owed story, and a skill game not yet awarded (its skill item's name).
    void CollectPendingStory(hxCPendingStory& story) override;

    // The owed-story entry of a skill game not yet awarded: the name of the skill item that opened it.
    static constexpr const char* kOwedSkillGame = "skillGame";

    // The item panel, or none.
    CSecondaryGUI* GetItemPanel() const;

    static constexpr const char* kItemPanelParameter = "GUI2";
    static constexpr const char* kDefaultItemPanelLayout = "gui2/GUI2.txt";

  private:
    // Sets or clears the skill game's owed entry from the skill game open now.
    void CollectSkillGame(hxCPendingStory& story) const;

    bool hasItemPanel = false; // the item panel was opened
    std::unique_ptr<CRouletteEntityAction> rouletteAction;
    std::unique_ptr<CCollectionListEntityAction> collectionListAction;
    std::unique_ptr<CBonusEntityAction> bonusAction;
};
