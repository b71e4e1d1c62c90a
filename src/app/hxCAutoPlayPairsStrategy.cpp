/*
 * Sorts the current cards into face-up unmatched cards and face-down cards, and records every
 * face-up card in the memory. It turns one card per call, preferring a remembered partner, then a
 * card never seen, then any face-down card.
 */
#include "app/hxCAutoPlayPairsStrategy.h"

#include <vector>

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCPairsComponent.h"

hxCAutoPlayPairsStrategy::hxCAutoPlayPairsStrategy()
    : hxCAutoPlayMiniGameStrategy("pairs", hxCPairsComponent::TypeId()) {}

bool hxCAutoPlayPairsStrategy::Play(hxCAutoPlayContext& context) {
    // The memory is keyed by entity pointers, so it is cleared whenever the entity manager
    // changes.
    if (level != context.GetEntities()) {
        seen.clear();
        level = context.GetEntities();
    }
    const std::vector<hxIEntity*> cards = Pieces(context);
    std::vector<hxIEntity*> up;   // face up, not yet matched
    std::vector<hxIEntity*> down; // face down
    for (hxIEntity* card : cards) {
        auto* pairs = card->GetComponent<hxCPairsComponent>();
        if (pairs->IsFaceUp())
            seen[card] = true;
        if (pairs->IsMatched())
            continue;
        (pairs->IsFaceUp() ? up : down).push_back(card);
    }
    // Two cards that do not pair stay up a while before they turn down.
    if (up.size() >= 2 || down.empty())
        return false;
    // A card counts as known once it has been seen face up in this level, even if it is face down
    // now.
    auto known = [this](const hxIEntity* card) { return seen.count(card) != 0; };
    // With one card up, only a known down card that pairs with it is turned. With none up, the
    // first card of the first known pair is turned, so that the next call, with one up, turns its
    // partner.
    if (up.size() == 1) {
        for (hxIEntity* card : down)
            if (known(card) && hxCPairsComponent::Pairs(*up.front(), *card) &&
                ClickPiece(context, *card, "turn"))
                return true;
    } else {
        for (hxIEntity* first : down)
            for (hxIEntity* second : down)
                if (first != second && known(first) && known(second) &&
                    hxCPairsComponent::Pairs(*first, *second) && ClickPiece(context, *first, "turn"))
                    return true;
    }
    // No remembered match was clickable, so a card never seen is turned to learn its face.
    for (hxIEntity* card : down)
        if (!known(card) && ClickPiece(context, *card, "turn"))
            return true;
    // Last resort when every remaining down card is known and no pair could be clicked.
    for (hxIEntity* card : down)
        if (ClickPiece(context, *card, "turn"))
            return true;
    return false;
}
