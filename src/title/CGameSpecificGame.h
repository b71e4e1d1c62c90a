#pragma once
// Fernwood's application object.

#include "app/hxCGame.h"

class CGameSpecificGame : public hxCGame {
  public:
    // Replaces the profile manager's settings with Fernwood's, for the last player recorded.
    void CreateUserSettings() override;
    // Fernwood's level.
    std::unique_ptr<hxCHOGGameLevel> CreateLevel(hxCDataFile& playerSettings) override;
};
