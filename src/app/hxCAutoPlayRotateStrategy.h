#pragma once
// Rotate: from the pieces' positions the strategy works out how many clicks each piece needs (a linked
// piece is turned back by its neighbour's click, so the counts of a linked ring are solved together) and
// clicks the first piece that needs one.

#include <vector>

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCRotateComponent;

class hxCAutoPlayRotateStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayRotateStrategy();
    bool Play(hxCAutoPlayContext& context) override;

    // The clicks each piece needs to bring every piece upright, fewest in all; empty when no count does.
    static std::vector<int> SolveClicks(const std::vector<hxCRotateComponent*>& pieces);
};
