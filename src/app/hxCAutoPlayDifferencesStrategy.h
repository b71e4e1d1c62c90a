#pragma once
// Spot the difference: a member of a difference not yet found is clicked where it shows.

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCAutoPlayDifferencesStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayDifferencesStrategy();
    bool Play(hxCAutoPlayContext& context) override;
};
