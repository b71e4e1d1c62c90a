#pragma once
// Jigsaw: a loose piece is picked up; while it is turned, quick clicks turn it upright; then it is carried to
// its home and dropped there. In ordered mode only a piece that may be placed now is taken.

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCAutoPlayJigsawStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayJigsawStrategy();
    bool Play(hxCAutoPlayContext& context) override;
};
