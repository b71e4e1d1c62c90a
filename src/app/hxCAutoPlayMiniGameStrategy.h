#pragma once
// The common part of the mini-game strategies: the level is in front and its current picture holds pieces of
// one kind (found by the piece component's type id). Each kind's strategy reads the puzzle's state from the
// pieces and plays one move at a time, never from a stored answer.

#include <cstdint>
#include <string>
#include <vector>

#include "app/hxIAutoPlayStrategy.h"

class hxIEntity;
class hxCMiniGameController;

class hxCAutoPlayMiniGameStrategy : public hxIAutoPlayStrategy {
  public:
    hxCAutoPlayMiniGameStrategy(std::string kindName, uint32_t pieceTypeId);
    std::string GetScreenName(hxCAutoPlayContext& context) override;
    bool IsInFront(hxCAutoPlayContext& context) override;

  protected:
    // The current picture's pieces of this kind, bottom to top.
    std::vector<hxIEntity*> Pieces(hxCAutoPlayContext& context) const;
    hxCMiniGameController& Controller(hxCAutoPlayContext& context) const;
    // Clicks the piece where the game's lookup finds it; false when no pixel of it can be clicked.
    bool ClickPiece(hxCAutoPlayContext& context, const hxIEntity& piece, const std::string& what);

    std::string kindName;
    uint32_t pieceTypeId;
};
