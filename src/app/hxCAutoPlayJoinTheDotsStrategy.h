#pragma once
// Join the dots: the dot the game takes next (the last one not joined, in the picture's order) is clicked;
// "X" dots join by themselves.

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCAutoPlayJoinTheDotsStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayJoinTheDotsStrategy();
    bool Play(hxCAutoPlayContext& context) override;
};
