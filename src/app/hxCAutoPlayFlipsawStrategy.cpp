/*
 * Plays flipsaw one click per call, reading the selection from the mini-game controller. With an
 * unsolved piece selected, it clicks the piece whose position lies nearest that piece's home, so
 * the two swap. Otherwise, including when the selected piece is already solved, it selects the
 * first unsolved piece that has a clickable pixel.
 */
#include "app/hxCAutoPlayFlipsawStrategy.h"

#include <cstdlib>
#include <limits>

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCFlipsawComponent.h"
#include "minigames/hxCMiniGamePieces.h"
#include "play/hxCMiniGameController.h"

namespace {
// Squared distance in long, enough to compare nearness without a square root; e.g. (3,4) to (0,0)
// gives 25.
long DistanceSquared(hxSPoint a, hxSPoint b) {
    const long dx = a.x - b.x;
    const long dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

hxCAutoPlayFlipsawStrategy::hxCAutoPlayFlipsawStrategy()
    : hxCAutoPlayMiniGameStrategy("flipsaw", hxCFlipsawComponent::TypeId()) {}

bool hxCAutoPlayFlipsawStrategy::Play(hxCAutoPlayContext& context) {
    const std::vector<hxIEntity*> pieces = Pieces(context);
    hxIEntity* selected = Controller(context).GetSelection();
    auto* selectedPiece = selected != nullptr ? selected->GetComponent<hxCFlipsawComponent>() : nullptr;
    if (selectedPiece != nullptr && !selectedPiece->IsSolved()) {
        const hxSPoint home{selectedPiece->GetHomeX(), selectedPiece->GetHomeY()};
        hxIEntity* partner = nullptr;
        long best = std::numeric_limits<long>::max();
        for (hxIEntity* entity : pieces) {
            if (entity == selected)
                continue;
            // With adjacent flips only, pieces not touching the selected one are passed over, so
            // the partner is the nearest touching piece rather than the one on the home.
            if (selectedPiece->IsAdjacentFlip() && !selectedPiece->IsAdjacent(*entity))
                continue;
            const long distance = DistanceSquared(hxCMiniGamePieces::PositionOf(*entity), home);
            if (distance < best) {
                best = distance;
                partner = entity;
            }
        }
        // False when no candidate remains or the partner has no clickable pixel; no other piece is
        // selected in that call.
        return partner != nullptr && ClickPiece(context, *partner, "swap with");
    }
    for (hxIEntity* entity : pieces)
        if (!entity->GetComponent<hxCFlipsawComponent>()->IsSolved() &&
            ClickPiece(context, *entity, "select"))
            return true;
    return false;
}
