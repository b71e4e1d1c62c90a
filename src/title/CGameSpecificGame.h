#pragma once
// Fernwood's application object. Fernwood's player settings (CGameSpecificUserSettings) are made by the
// profile manager's settings factory, which the application installs when it creates the profile manager,
// so they are built once at start-up. Fernwood's factories add its screens and the skill game's panel, and
// its score window is registered for crediting a round's score.

#include "app/hxCGame.h"

class CGameSpecificGame : public hxCGame {
  public:
    // Fernwood's level.
    std::unique_ptr<hxCHOGGameLevel> CreateLevel(hxCDataFile& playerSettings) override;
    // The factories, then the score window's constructor.
    void CreateFactories() override;
    hxCHOGMenuFactory* NewMenuFactory() override;
    hxCWindowElementFactory* NewElementFactory() override;
    // The framework's auto-player with Fernwood's own windows: the skill game is played, the round's score
    // window and the end screen are left by their buttons.
    std::unique_ptr<hxCAutoPlayer> CreateAutoPlayer() override;
};
