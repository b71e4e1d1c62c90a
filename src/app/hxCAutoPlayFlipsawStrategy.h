#pragma once
// Flipsaw: a piece away from home is selected, then the piece that lies on its home (with adjacent flips
// only, the touching piece nearest that home) is clicked, and the two swap.

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCAutoPlayFlipsawStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayFlipsawStrategy();
    bool Play(hxCAutoPlayContext& context) override;
};
