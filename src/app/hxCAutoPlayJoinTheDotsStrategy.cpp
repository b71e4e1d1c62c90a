/*
 * Plays join the dots by clicking the first dot, bottom to top, that is not joined, is not an X
 * dot, and is the one the pieces report as next.
 */
#include "app/hxCAutoPlayJoinTheDotsStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCJoinTheDotsComponent.h"
#include "play/hxCMiniGameController.h"

hxCAutoPlayJoinTheDotsStrategy::hxCAutoPlayJoinTheDotsStrategy()
    : hxCAutoPlayMiniGameStrategy("join the dots", hxCJoinTheDotsComponent::TypeId()) {}

bool hxCAutoPlayJoinTheDotsStrategy::Play(hxCAutoPlayContext& context) {
    const hxPieceGroups& groups = Controller(context).GetPieceGroups();
    // No click while any dot blinks; false is returned, so a later update tries again.
    if (hxCJoinTheDotsComponent::IsAnyBlinking(groups))
        return false;
    for (hxIEntity* entity : Pieces(context)) {
        auto* dot = entity->GetComponent<hxCJoinTheDotsComponent>();
        if (dot->IsJoined() || hxCJoinTheDotsComponent::IsXDot(*entity) || !dot->IsNext(groups))
            continue;
        if (ClickPiece(context, *entity, "join"))
            return true;
    }
    return false;
}
