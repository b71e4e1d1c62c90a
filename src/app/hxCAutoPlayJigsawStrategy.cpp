/*
 * Plays jigsaw from the controller's held piece. A held piece that is still turned is clicked in
 * place, each quick click turning it one step. Once it is upright and has been held past the
 * quick-click limit, it is dropped at its home point. With nothing held, the first loose piece
 * that may be placed now is picked up.
 */
#include "app/hxCAutoPlayJigsawStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCJigsawComponent.h"
#include "minigames/hxCMiniGamePieces.h"
#include "play/hxCMiniGameController.h"

hxCAutoPlayJigsawStrategy::hxCAutoPlayJigsawStrategy()
    : hxCAutoPlayMiniGameStrategy("jigsaw", hxCJigsawComponent::TypeId()) {}

bool hxCAutoPlayJigsawStrategy::Play(hxCAutoPlayContext& context) {
    hxCMiniGameController& controller = Controller(context);
    // The held piece is read again on each call, so turning and dropping take several calls.
    if (hxIEntity* held = controller.GetHeldPiece()) {
        auto* piece = held->GetComponent<hxCJigsawComponent>();
        // A held entity without a jigsaw component ends the move.
        if (piece == nullptr)
            return false;
        const std::string name = hxCAutoPlayContext::NameOf(*held);
        if (piece->GetAngle() != 0) {
            // A quick click turns the piece one step and lays it down where it is.
            context.Click(GetScreenName(context), "turn " + name, hxCMiniGamePieces::PositionOf(*held));
            return true;
        }
        // Held long enough that the drop does not turn it.
        if (piece->GetPressTime() <= hxCJigsawComponent::kQuickClickMs)
            return false;
        context.Click(GetScreenName(context), "drop " + name + " home",
                      {piece->GetHomeX(), piece->GetHomeY()});
        return true;
    }
    for (hxIEntity* entity : Pieces(context)) {
        auto* piece = entity->GetComponent<hxCJigsawComponent>();
        if (piece->IsPlaced() || !piece->MayBePlaced(controller.GetPieceGroups()))
            continue;
        if (ClickPiece(context, *entity, "pick up"))
            return true;
    }
    return false;
}
