#pragma once
// The title's game level: the scene is played against the title's time limit. The bonus, roulette and
// collection-list actions and the item panel join once they exist.

#include "hog/hxCHOGGameLevel.h"

class CGameSpecificGameLevel : public hxCHOGGameLevel {
  public:
    using hxCHOGGameLevel::hxCHOGGameLevel;

    // A CGameSpecificEntityManager (time limit 300000 ms, play time 0).
    std::unique_ptr<hxCEntityManager> CreateEntityManager(hxCCursorManager* cursors) override;
    // A scene the player has never played starts the scores and hints at 0.
    void OnLevelLoaded(const std::string& sceneName, hxCCursorManager* cursors) override;
};
