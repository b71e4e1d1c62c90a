/*
 * Runs a jigsaw piece. A piece is either linked to a stack-area entity (its anchor), whose name
 * holds kStartMarker and shares the piece's name stem, or, without an anchor, scattered within a
 * scaled random area, and it may be turned in rotationStep steps. SetUpPlacement links anchors.
 * Scramble places and turns the pieces. PickUp and Update time the press, and Drop turns the piece
 * on a quick click, then places it or sends it back to the anchor. MayBePlaced enforces order
 * within a group when the ordered option is set. ResetPuzzle unplaces pieces.
 */
#include "minigames/hxCJigsawComponent.h"

#include <algorithm>
#include <cstdlib>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCMiniGamePieces.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "minigames/hxSMiniGameOptions.h"
#include "platform/hxISprite.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
const char* const kDropInPlaceSetting = "sfxJigsawDropInPlace";
const char* const kDropInPlaceDefault = "audio/sfx/fit.ogg";
const char* const kDropMissSetting = "sfxJigsawDropMiss";
const char* const kDropMissDefault = "audio/sfx/fail.ogg";

// Removes whole turns but keeps the sign: 370 gives 10, -400 gives -40, and 360 gives 0, so angle
// == 0 still means upright.
int BringIntoTurn(int degrees) {
    while (degrees > 359)
        degrees -= 360;
    while (degrees < -359)
        degrees += 360;
    return degrees;
}

// "JIG-3-b" gives "JIG-3"; a name without a dash comes back whole.
std::string CutBeforeLastDash(const std::string& name) {
    const size_t dash = name.rfind('-');
    return dash == std::string::npos ? name : name.substr(0, dash);
}

int ScaledParameter(const hxCAttributeSet& parameters, const char* key) {
    // A missing key gives 0; when there is a platform, its ScaleLength then gets the value.
    int value = parameters.GetInt(key, 0);
    if (hxIPlatform* platform = hxGetPlatform())
        platform->ScaleLength(value);
    return value;
}
} // namespace

void hxCJigsawComponent::Update(uint32_t elapsedMs) {
    // The press timer only runs while it is nonzero: PickUp starts it at 1 and Drop sets it back
    // to 0.
    if (pressTimeMs != 0)
        pressTimeMs += static_cast<int>(elapsedMs);
}

void hxCJigsawComponent::InitLua(const hxCAttributeSet& parameters) {
    rotationStep = parameters.GetInt("rotationStep", 0);
    if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner)) {
        // The home is the picture's position when InitLua runs. Loose pieces draw on layer 1;
        // placed pieces are moved to layer 0.
        SetHome(picture->GetPosition().x, picture->GetPosition().y);
        if (picture->GetSprite())
            picture->GetSprite()->SetLayer(1);
    }
    // Only the stack-area entity, the one whose name holds the marker, gets the "unLinked" flag.
    if (hxCMiniGamePieces::NameOf(*owner).find(kStartMarker) != std::string::npos)
        if (auto* attributes = owner->GetComponent<hxCAttributeComponent>())
            attributes->SetBool("unLinked", true);
}

void hxCJigsawComponent::Init() {
    if (hxCMiniGamePieces::NameOf(*owner).find(kStartMarker) != std::string::npos)
        owner->RemoveComponent(hxCMinigameSparkleComponent::TypeId());
    if (IsAtHome(kSolvedDistance, kSolvedDistance)) {
        if (hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner))
            sprite->SetLayer(1);
    } else {
        TakeAnchorPicture();
    }
}

void hxCJigsawComponent::Save(hxCSaveText& text) {
    // One line holds stackX, stackY, rotationStep, angle and placed as "1"/"0"; Load reads them
    // back in this order before the base record.
    text.WriteLine(std::to_string(stackX) + "," + std::to_string(stackY) + "," +
                   std::to_string(rotationStep) + "," + std::to_string(angle) + "," + (placed ? "1" : "0"));
    SaveBoomerang(text);
}

void hxCJigsawComponent::Load(hxCSaveText& text) {
    stackX = text.ReadInt(',');
    stackY = text.ReadInt(',');
    rotationStep = text.ReadInt(',');
    angle = text.ReadInt(',');
    placed = text.TakeLine() == "1";
    LoadBoomerang(text);
}

std::unique_ptr<hxIComponent> hxCJigsawComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCJigsawComponent>(newOwner);
}

bool hxCJigsawComponent::AcceptsPoint(const hxSPoint& point) {
    // Angle is an int, so only a piece at home turned by -1, 0 or 1 degree ignores points.
    return !(IsAtHome(kSolvedDistance, kSolvedDistance) && std::abs(angle) < 2);
}

void hxCJigsawComponent::SetOptions(const hxSMiniGameOptions& record) {
    // Each option becomes one bit, so MayBePlaced can test kOrderedBit alone.
    options = (record.ordered ? kOrderedBit : 0u) | (record.layerOrdered ? kLayerOrderedBit : 0u) |
              (record.fullReset ? kFullResetBit : 0u);
}

bool hxCJigsawComponent::IsSolved() {
    // A piece left at home but turned (a puzzle without a stack area) still has to be turned upright.
    return IsAtHome(kSolvedDistance, kSolvedDistance) && angle == 0;
}

void hxCJigsawComponent::Solve() {
    if (IsSolved())
        return;
    if (!IsAtHome(kSolvedDistance, kSolvedDistance)) {
        // The anchor picture is taken before the piece moves home and drops to the placed layer 0.
        TakeAnchorPicture();
        if (hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner))
            sprite->SetLayer(0);
        MoveHome();
    }
    if (rotationStep != 0)
        SetAngleDegrees(0);
}

void hxCJigsawComponent::SetUpPlacement(const std::vector<hxIEntity*>& subScene) {
    // Each marker entity becomes the anchor of every jigsaw piece whose name has the same stem,
    // the text before its last dash. This includes the marker itself if it has a jigsaw component.
    for (hxIEntity* start : subScene) {
        const std::string startName = hxCMiniGamePieces::NameOf(*start);
        if (startName.find(kStartMarker) == std::string::npos)
            continue;
        const std::string stem = CutBeforeLastDash(startName);
        for (hxIEntity* entity : subScene) {
            auto* piece = entity->GetComponent<hxCJigsawComponent>();
            if (piece == nullptr || CutBeforeLastDash(hxCMiniGamePieces::NameOf(*entity)) != stem)
                continue;
            piece->anchor = start;
            if (piece->IsAtHome(kSolvedDistance, kSolvedDistance))
                piece->TakeAnchorPicture();
        }
    }
}

void hxCJigsawComponent::Scramble(const hxCAttributeSet& parameters) {
    hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner);
    if (picture == nullptr)
        return;
    // A piece with an anchor sits on the anchor's position and is not turned, since the method
    // returns here.
    if (anchor != nullptr) {
        const hxSPoint at = hxCMiniGamePieces::PositionOf(*anchor);
        picture->SetPosition(at.x, at.y);
        return;
    }
    // Without a stack area the piece stays at home and is only turned.
    const int xRange = ScaledParameter(parameters, "xRange");
    const int yRange = ScaledParameter(parameters, "yRange");
    // Both ranges must be positive. With xRange 200 and stackOriginX 50, stackX falls in 50..249;
    // otherwise the piece keeps its position.
    if (xRange > 0 && yRange > 0) {
        const int originX = ScaledParameter(parameters, "stackOriginX");
        const int originY = ScaledParameter(parameters, "stackOriginY");
        stackX = static_cast<int>(RandomNext() % static_cast<uint32_t>(xRange)) + originX;
        stackY = static_cast<int>(RandomNext() % static_cast<uint32_t>(yRange)) + originY;
        picture->SetPosition(stackX, stackY);
    }
    if (rotationStep != 0) {
        // A step above a full turn would leave no positions to choose from: the piece stays upright.
        const int positions = std::max(1, 360 / std::abs(rotationStep));
        SetAngleDegrees(rotationStep * static_cast<int>(RandomNext() % static_cast<uint32_t>(positions)));
    }
}

void hxCJigsawComponent::SetAngleDegrees(int degrees) {
    angle = BringIntoTurn(degrees);
    if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner))
        picture->SetAngle(static_cast<float>(angle) * kTwoPi / 360.0f);
}

void hxCJigsawComponent::PickUp() {
    // Starts at 1, not 0, because Update only counts a nonzero timer.
    pressTimeMs = 1;
    TakeAnchorPicture();
    if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner)) {
        // Removing and re-adding makes the scene place the picture again after it took the
        // anchor's picture.
        picture->RemoveFromScene();
        picture->AddToScene();
    }
}

bool hxCJigsawComponent::MayBePlaced(const hxPieceGroups& groups) const {
    // Without the ordered option any piece may be placed at any time.
    if ((options & kOrderedBit) == 0)
        return true;
    // Within a group, reaching this piece before any unplaced piece allows it; an unplaced piece
    // before it forbids it. A group that does not hold this piece never blocks, so with groups
    // {A,B} and {C}, C may be placed before A.
    for (const std::vector<hxIEntity*>& group : groups) {
        for (hxIEntity* entity : group) {
            if (entity == owner)
                return true;
            auto* before = entity->GetComponent<hxCJigsawComponent>();
            if (before != nullptr && !before->placed)
                break;
        }
        for (hxIEntity* entity : group)
            if (entity == owner)
                return false;
    }
    // A piece that is in no group may never be placed while the ordered option is set.
    return false;
}

bool hxCJigsawComponent::Drop(bool mayPlace, int width, int height) {
    // A press shorter than kQuickClickMs, or a drop without a PickUp (timer 0), turns the piece
    // one step before the fit test: 270+90 becomes 0.
    if (rotationStep != 0 && pressTimeMs < kQuickClickMs)
        SetAngleDegrees(angle + rotationStep);
    pressTimeMs = 0;
    // A fit needs permission, a position within width and height of home, and an upright angle.
    const bool fits = mayPlace && IsAtHome(width, height) && angle == 0;
    if (fits) {
        hxCMiniGamePieces::PlaySetting(kDropInPlaceSetting, kDropInPlaceDefault);
        MoveHome();
        if (hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner))
            sprite->SetLayer(0);
        hxCMiniGamePieces::StartSparkle(*owner);
        placed = true;
    } else {
        hxCMiniGamePieces::PlaySetting(kDropMissSetting, kDropMissDefault);
        // Without an anchor a missed piece stays where it was dropped.
        BackToAnchor();
        placed = false;
    }
    return fits;
}

void hxCJigsawComponent::ResetPuzzle(const hxPieceGroups& groups) {
    for (const std::vector<hxIEntity*>& group : groups) {
        // Each group is walked from its last piece back to its first, and every placed piece
        // returns to its anchor.
        for (auto entity = group.rbegin(); entity != group.rend(); ++entity) {
            auto* piece = (*entity)->GetComponent<hxCJigsawComponent>();
            if (piece == nullptr || !piece->placed)
                continue;
            piece->placed = false;
            piece->BackToAnchor();
        }
    }
}

void hxCJigsawComponent::TakeAnchorPicture() {
    // A piece without an anchor keeps its own picture.
    if (anchor == nullptr)
        return;
    hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner);
    hxCSpriteComponent* anchorPicture = hxCMiniGamePieces::PictureOf(*anchor);
    if (sprite != nullptr && anchorPicture != nullptr && anchorPicture->GetSprite())
        sprite->CopyFrom(anchorPicture->GetSprite());
}

void hxCJigsawComponent::BackToAnchor() {
    if (anchor == nullptr)
        return;
    TakeAnchorPicture();
    const hxSPoint at = hxCMiniGamePieces::PositionOf(*anchor);
    if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner))
        picture->SetPosition(at.x, at.y);
}
