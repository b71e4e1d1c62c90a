/*
 * Plays spot the difference one click per call: the first piece, bottom to top, whose difference
 * is not yet found and that has a clickable pixel is clicked; false when no such piece exists.
 */
#include "app/hxCAutoPlayDifferencesStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCSpotTheDiffComponent.h"

hxCAutoPlayDifferencesStrategy::hxCAutoPlayDifferencesStrategy()
    : hxCAutoPlayMiniGameStrategy("differences", hxCSpotTheDiffComponent::TypeId()) {}

bool hxCAutoPlayDifferencesStrategy::Play(hxCAutoPlayContext& context) {
    for (hxIEntity* entity : Pieces(context))
        if (!entity->GetComponent<hxCSpotTheDiffComponent>()->IsFound() &&
            ClickPiece(context, *entity, "difference"))
            return true;
    return false;
}
