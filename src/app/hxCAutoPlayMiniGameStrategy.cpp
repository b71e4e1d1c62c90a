/*
 * Shared base of the mini-game strategies. It names the screen after the scene and the kind. It
 * counts as in front when the level takes clicks and the current group holds entities that carry
 * the kind's component. It gives subclasses that piece list, the controller and a click helper
 * that logs the move.
 */
#include "app/hxCAutoPlayMiniGameStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"

hxCAutoPlayMiniGameStrategy::hxCAutoPlayMiniGameStrategy(std::string kindName, uint32_t pieceTypeId)
    : kindName(std::move(kindName)), pieceTypeId(pieceTypeId) {}

// Without an entity manager only the kind is returned, e.g. "jigsaw"; otherwise the scene name, a
// space, then the kind.
std::string hxCAutoPlayMiniGameStrategy::GetScreenName(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    if (entities == nullptr)
        return kindName;
    return hxCHOGGameLevel::SceneNameFromPath(entities->GetScenePath()) + " " + kindName;
}

bool hxCAutoPlayMiniGameStrategy::IsInFront(hxCAutoPlayContext& context) {
    return context.IsLevelInFront() && !Pieces(context).empty();
}

std::vector<hxIEntity*> hxCAutoPlayMiniGameStrategy::Pieces(hxCAutoPlayContext& context) const {
    std::vector<hxIEntity*> pieces;
    for (hxIEntity* entity : context.CurrentGroupEntities())
        if (entity->GetComponent(pieceTypeId) != nullptr)
            pieces.push_back(entity);
    return pieces;
}

// Dereferences the entity manager without a check, so one must exist when this is called.
hxCMiniGameController& hxCAutoPlayMiniGameStrategy::Controller(hxCAutoPlayContext& context) const {
    return context.GetEntities()->GetMiniGameController();
}

bool hxCAutoPlayMiniGameStrategy::ClickPiece(hxCAutoPlayContext& context, const hxIEntity& piece,
                                             const std::string& what) {
    // The point comes from the game's own lookup, so a piece that is covered everywhere is skipped
    // rather than clicked through another.
    std::optional<hxSPoint> at = context.FindPointOn(piece);
    if (!at)
        return false;
    context.Click(GetScreenName(context), what + " " + hxCAutoPlayContext::NameOf(piece), *at);
    return true;
}
