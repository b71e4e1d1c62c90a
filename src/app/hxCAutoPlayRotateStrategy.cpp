/*
 * Solves the puzzle afresh on each call: positions and links become a click count per piece, and
 * the first piece that needs a click, is not frozen and has a clickable pixel is clicked once.
 * Unlinked pieces need just the clicks that bring them to position zero. Linked pieces are
 * gathered by following links from each piece not yet solved, and their counts are solved
 * together.
 */
#include "app/hxCAutoPlayRotateStrategy.h"

#include <algorithm>
#include <numeric>

#include "app/hxCAutoPlayContext.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCRotateComponent.h"

namespace {
// Remainder kept in 0..steps-1 for negative values too; e.g. -1 with 4 steps gives 3, where %
// alone would give -1.
int Modulo(int value, int steps) {
    return ((value % steps) + steps) % steps;
}
} // namespace

hxCAutoPlayRotateStrategy::hxCAutoPlayRotateStrategy()
    : hxCAutoPlayMiniGameStrategy("rotate", hxCRotateComponent::TypeId()) {}

std::vector<int> hxCAutoPlayRotateStrategy::SolveClicks(const std::vector<hxCRotateComponent*>& pieces) {
    const size_t count = pieces.size();
    std::vector<int> clicks(count, 0);
    auto indexOf = [&](const hxCRotateComponent* piece) {
        return static_cast<size_t>(std::find(pieces.begin(), pieces.end(), piece) - pieces.begin());
    };
    // Unlinked pieces turn on their own.
    std::vector<bool> done(count, false);
    for (size_t i = 0; i < count; ++i) {
        bool linkedToOrFrom = pieces[i]->GetLinked() != nullptr;
        for (const hxCRotateComponent* other : pieces)
            linkedToOrFrom = linkedToOrFrom || other->GetLinked() == pieces[i];
        if (!linkedToOrFrom) {
            // The clicks that bring the position to zero modulo the steps; e.g. position 1 of 4
            // needs 3.
            clicks[i] = Modulo(-pieces[i]->GetPosition(), pieces[i]->GetSteps());
            done[i] = true;
        }
    }
    // Each ring of linked pieces: a click on a piece turns it forward and its linked piece back, so piece j
    // after piece i in the ring needs position(j) + clicks(j) - clicks(i) = 0. The first count is tried at
    // every value and the ring closed.
    for (size_t start = 0; start < count; ++start) {
        if (done[start])
            continue;
        // The chain follows links from start until it comes back to start or reaches a piece with
        // no link.
        std::vector<size_t> ring{start};
        for (hxCRotateComponent* next = pieces[start]->GetLinked(); next != nullptr && next != pieces[start];
             next = next->GetLinked()) {
            const size_t index = indexOf(next);
            // A link to a piece outside the list, or back into the middle of the chain, makes the
            // whole solve return empty.
            if (index >= count || std::find(ring.begin(), ring.end(), index) != ring.end())
                return {};
            ring.push_back(index);
        }
        // The start piece's step count is used for the whole chain.
        const int steps = pieces[start]->GetSteps();
        int bestTotal = -1;
        std::vector<int> best;
        for (int first = 0; first < steps; ++first) {
            std::vector<int> counts{first};
            // Each later count follows from the one before: counts(k) = counts(k-1) - position(k);
            // e.g. with first 2, position 1 and 4 steps it gives 1.
            for (size_t k = 1; k < ring.size(); ++k)
                counts.push_back(Modulo(counts.back() - pieces[ring[k]]->GetPosition(), steps));
            // When the start piece has a link, its own clicks minus the last chain piece's clicks
            // must bring it to zero; when it has none, its own clicks alone must.
            const bool closes =
                pieces[start]->GetLinked() == nullptr
                    ? Modulo(pieces[start]->GetPosition() + first, steps) == 0
                    : Modulo(pieces[start]->GetPosition() + first - counts.back(), steps) == 0;
            // Of the first counts that satisfy the start piece, the smallest total wins; only a
            // strictly smaller total replaces the best, so the lowest first value wins ties.
            const int total = std::accumulate(counts.begin(), counts.end(), 0);
            if (closes && (bestTotal < 0 || total < bestTotal)) {
                bestTotal = total;
                best = counts;
            }
        }
        // No first count satisfies the start piece, so no answer exists and an empty vector is
        // returned.
        if (bestTotal < 0)
            return {};
        for (size_t k = 0; k < ring.size(); ++k) {
            clicks[ring[k]] = best[k];
            done[ring[k]] = true;
        }
    }
    return clicks;
}

bool hxCAutoPlayRotateStrategy::Play(hxCAutoPlayContext& context) {
    const std::vector<hxIEntity*> entities = Pieces(context);
    std::vector<hxCRotateComponent*> pieces;
    for (hxIEntity* entity : entities)
        pieces.push_back(entity->GetComponent<hxCRotateComponent>());
    const std::vector<int> clicks = SolveClicks(pieces);
    // An empty result makes this loop click nothing, and the call returns false.
    for (size_t i = 0; i < clicks.size(); ++i)
        if (clicks[i] > 0 && !pieces[i]->IsFrozen() && ClickPiece(context, *entities[i], "turn"))
            return true;
    return false;
}
