#pragma once
// Fernwood's menu factory: the framework's menus and the title's own screens (the item panel, the skill
// game and the round's end windows).

#include "gui/hxCHOGMenuFactory.h"

class CGameSpecificHOGMenuFactory : public hxCHOGMenuFactory {
  public:
    void RegisterTitleMenus() override;
};
