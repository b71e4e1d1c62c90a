#pragma once
// Pairs: played from memory, as a player does: every face seen is remembered; with one card up its
// remembered partner is turned, else a card not seen yet; with none up a remembered pair is turned, else a
// card not seen yet. While two cards are up (or blink) the strategy waits.

#include <map>
#include <string>

#include "app/hxCAutoPlayMiniGameStrategy.h"

class hxCAutoPlayPairsStrategy : public hxCAutoPlayMiniGameStrategy {
  public:
    hxCAutoPlayPairsStrategy();
    bool Play(hxCAutoPlayContext& context) override;

  private:
    std::map<const hxIEntity*, bool> seen; // the cards whose face has been seen (of the current level)
    const void* level = nullptr;           // the entity manager the memory belongs to
};
