/*
 * Applies the flipsaw rules to each piece. InitLua reads the two flags. For a fresh level,
 * SetHomes records the positions from the scene file and ScrambleRound shuffles the pieces. During
 * play, OnSelect turns two clicks into one swap. Swap exchanges the two pictures' positions; with
 * check, each piece then gets CheckPlaced, which plays the place sound, may hide the picture and
 * starts an animation or a sparkle. Home positions and the home test come from the base class
 * through SetHome, MoveHome and IsAtHome.
 */
#include "minigames/hxCFlipsawComponent.h"

#include <algorithm>
#include <cstdlib>

#include "core/hxCAttributeSet.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCMiniGamePieces.h"
#include "platform/hxCColourRT.h"
#include "platform/hxISprite.h"

namespace {
const char* const kPlaceSetting = "sfxFlipsawPlacePiece";
const char* const kPlaceDefault = "audio/sfx/find.ogg";
// Two pictures closer than this beyond their half sizes still touch (screen pixels).
constexpr int kTouchSlack = 2;
} // namespace

void hxCFlipsawComponent::InitLua(const hxCAttributeSet& parameters) {
    hideWhenHome = parameters.GetInt("hideWhenHome", 0) != 0;
    adjacentFlip = parameters.GetInt("adjacentFlip", 0) != 0;
}

void hxCFlipsawComponent::Save(hxCSaveText& text) {
    // Both flags share the line of the home record's first half.
    text.WriteLine(std::string(hideWhenHome ? "true" : "false") + "," + (adjacentFlip ? "true" : "false") +
                   "," + std::to_string(homeX) + "," + std::to_string(homeY));
    // The options go on their own record after the flags-and-home line.
    text.WriteInt(static_cast<int32_t>(options));
}

void hxCFlipsawComponent::Load(hxCSaveText& text) {
    // Any field other than exactly "true" loads as false. The two flags must be read before
    // LoadBoomerang takes the rest of Save's record.
    hideWhenHome = text.TakeUpTo(',') == "true";
    adjacentFlip = text.TakeUpTo(',') == "true";
    LoadBoomerang(text);
}

std::unique_ptr<hxIComponent> hxCFlipsawComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCFlipsawComponent>(newOwner);
}

void hxCFlipsawComponent::Solve() {
    // The tint is cleared first, so a piece that was selected does not stay purple once it is
    // home.
    SetSelectedTint(false);
    MoveHome();
    // The skip's sweep sparkles every piece afterwards; solving adds no sparkle or animation of its own.
    ShowPlaced();
}

void hxCFlipsawComponent::Refresh() {
    CheckPlaced();
}

bool hxCFlipsawComponent::OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) {
    // previous is the current selection, or null when nothing is selected.
    auto* selected = previous != nullptr ? previous->GetComponent<hxCFlipsawComponent>() : nullptr;
    // A piece already home cannot be selected; clicking it only clears the existing selection's
    // tint.
    if (IsAtHome(width, height)) {
        if (selected != nullptr)
            selected->SetSelectedTint(false);
        return false;
    }
    if (selected != nullptr) {
        selected->SetSelectedTint(false);
        // Clicking the selected piece again only deselects it. A piece that is not adjacent is
        // deselected without a swap.
        if (selected != this && IsAdjacent(*previous))
            Swap(*owner, *previous, true);
        return false;
    }
    // Returning true makes this piece the selection.
    SetSelectedTint(true);
    return true;
}

void hxCFlipsawComponent::SetHomes(const std::vector<hxIEntity*>& group) {
    for (hxIEntity* entity : group) {
        auto* piece = entity->GetComponent<hxCFlipsawComponent>();
        if (piece != nullptr) {
            // Must run before scrambling, so each home is the piece's position as loaded from the
            // scene file.
            const hxSPoint at = hxCMiniGamePieces::PositionOf(*entity);
            piece->SetHome(at.x, at.y);
        }
    }
}

void hxCFlipsawComponent::ScrambleRound(const std::vector<hxIEntity*>& group) {
    std::vector<hxIEntity*> used;
    std::vector<hxIEntity*> candidates = group;
    auto isUsed = [&used](hxIEntity* entity) {
        return std::find(used.begin(), used.end(), entity) != used.end();
    };
    // Each unpaired piece takes itself out of the candidates and pairs with a random one that is
    // left. With pieces A, B and C, A may pair with C; B then finds no candidate and stays put.
    for (hxIEntity* piece : group) {
        if (isUsed(piece))
            continue;
        candidates.erase(std::remove(candidates.begin(), candidates.end(), piece), candidates.end());
        if (candidates.empty())
            continue;
        const size_t index = RandomNext() % candidates.size();
        hxIEntity* partner = candidates[index];
        Swap(*piece, *partner, false);
        auto* first = piece->GetComponent<hxCFlipsawComponent>();
        auto* second = partner->GetComponent<hxCFlipsawComponent>();
        // A swap that brings either piece home is swapped back, but both pieces still count as
        // used.
        if ((first != nullptr && first->IsSolved()) || (second != nullptr && second->IsSolved()))
            Swap(*piece, *partner, false);
        used.push_back(piece);
        used.push_back(partner);
        // index is still valid, since candidates has not changed since the partner was picked.
        candidates.erase(candidates.begin() + static_cast<long>(index));
    }
}

void hxCFlipsawComponent::Swap(hxIEntity& a, hxIEntity& b, bool check) {
    hxCSpriteComponent* first = hxCMiniGamePieces::PictureOf(a);
    hxCSpriteComponent* second = hxCMiniGamePieces::PictureOf(b);
    // If either entity has no picture, neither one moves.
    if (first == nullptr || second == nullptr)
        return;
    const hxSPoint firstAt = first->GetPosition();
    const hxSPoint secondAt = second->GetPosition();
    first->SetPosition(secondAt.x, secondAt.y);
    second->SetPosition(firstAt.x, firstAt.y);
    if (!check)
        return;
    // Scrambling passes check as false, so shuffling plays no sound and shows no sparkle.
    for (hxIEntity* entity : {&a, &b})
        if (auto* piece = entity->GetComponent<hxCFlipsawComponent>())
            piece->CheckPlaced();
}

void hxCFlipsawComponent::CheckPlaced() {
    // Home means within kSolvedDistance (5) pixels on each axis.
    if (!IsAtHome(kSolvedDistance, kSolvedDistance))
        return;
    ShowPlaced();
    // The sparkle only shows when no animation could be started.
    if (!hxCMiniGamePieces::StartAnimation(*owner))
        hxCMiniGamePieces::StartSparkle(*owner);
}

void hxCFlipsawComponent::ShowPlaced() {
    hxCMiniGamePieces::PlaySetting(kPlaceSetting, kPlaceDefault);
    if (hideWhenHome)
        if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner))
            picture->RemoveFromScene();
}

bool hxCFlipsawComponent::IsAdjacent(const hxIEntity& other) const {
    if (!adjacentFlip)
        return true;
    hxISprite* mine = hxCMiniGamePieces::SpriteOf(*owner);
    hxISprite* theirs = hxCMiniGamePieces::SpriteOf(other);
    if (mine == nullptr || theirs == nullptr)
        return false;
    const hxSPoint here = hxCMiniGamePieces::PositionOf(*owner);
    const hxSPoint there = hxCMiniGamePieces::PositionOf(other);
    // Each axis is tested on its own, so diagonal neighbours touch. For two 100-pixel-wide pieces
    // at x 100 and 202: 102 <= 50+50+2, so they touch.
    return std::abs(here.x - there.x) <= theirs->GetWidth() / 2 + mine->GetWidth() / 2 + kTouchSlack &&
           std::abs(here.y - there.y) <= theirs->GetHeight() / 2 + mine->GetHeight() / 2 + kTouchSlack;
}

void hxCFlipsawComponent::SetSelectedTint(bool selected) {
    hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner);
    if (sprite == nullptr)
        return;
    // Selected pieces get a purple tint; white returns the picture to its own colours.
    sprite->SetColour(selected ? MakeColour(0.8f, 0.0f, 0.8f, 1.0f) : MakeColour(1.0f, 1.0f, 1.0f, 1.0f));
}
