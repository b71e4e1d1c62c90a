#include "minigames/hxCRotateComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "gui/hxCAttributeSet.h"
#include "minigames/hxCMiniGamePieces.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
const char* const kTurnSetting = "sfxRotateTurnPiece";
const char* const kTurnDefault = "audio/sfx/fit.ogg";
// The scramble gives up on a piece after this many draws (a level whose pieces can never leave upright).
constexpr int kMaxScrambleDraws = 64;
} // namespace

void hxCRotateComponent::InitLua(const hxCAttributeSet& parameters) {
    steps = parameters.GetInt("steps", 0);
    if (steps == 0)
        steps = kDefaultSteps;
    // A piece needs at least two positions to be turned at all.
    if (steps < 2)
        steps = 2;
}

void hxCRotateComponent::Save(hxCSaveText& text) {
    text.WriteInt(position);
}

void hxCRotateComponent::Load(hxCSaveText& text) {
    position = text.ReadInt('\n');
}

void hxCRotateComponent::PostLoad() {
    if (position < 0 || position >= steps)
        position = 0;
    ShowPosition(false);
}

std::unique_ptr<hxIComponent> hxCRotateComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCRotateComponent>(newOwner);
}

void hxCRotateComponent::Solve() {
    position = 0;
    ShowPosition(true);
}

bool hxCRotateComponent::OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) {
    if (frozen)
        return false;
    StepForward();
    ShowPosition(true);
    if (linked != nullptr) {
        linked->StepBack();
        linked->ShowPosition(true);
    }
    hxCMiniGamePieces::PlaySetting(kTurnSetting, kTurnDefault);
    return false;
}

void hxCRotateComponent::LinkGroup(const std::vector<hxIEntity*>& group, const hxCAttributeSet& parameters) {
    if (parameters.GetString("linked").find("true") == std::string::npos)
        return;
    std::vector<hxCRotateComponent*> pieces;
    for (hxIEntity* entity : group)
        if (auto* piece = entity->GetComponent<hxCRotateComponent>())
            pieces.push_back(piece);
    // A lone piece would be linked to itself and its two steps would cancel.
    if (pieces.size() < 2)
        return;
    for (size_t index = 0; index < pieces.size(); ++index)
        pieces[index]->linked = pieces[(index + 1) % pieces.size()];
}

void hxCRotateComponent::ScrambleGroup(const std::vector<hxIEntity*>& group) {
    for (hxIEntity* entity : group) {
        auto* piece = entity->GetComponent<hxCRotateComponent>();
        if (piece == nullptr)
            continue;
        for (int draw = 0; draw < kMaxScrambleDraws; ++draw) {
            const uint32_t turns = RandomNext() & 63u;
            for (uint32_t turn = 0; turn < turns; ++turn) {
                piece->StepForward();
                piece->ShowPosition(false);
                if (piece->linked != nullptr) {
                    piece->linked->StepBack();
                    piece->linked->ShowPosition(false);
                }
            }
            if (piece->position != 0 && (piece->linked == nullptr || piece->linked->position != 0))
                break;
        }
    }
}

void hxCRotateComponent::ShowPosition(bool turning) {
    hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner);
    if (picture == nullptr)
        return;
    const float angle = static_cast<float>(position) * (kTwoPi / static_cast<float>(steps));
    if (turning) {
        picture->SetTurnSpeed(hxCSpriteComponent::kFullTurnPerSecondRadPerMs);
        picture->SetTargetAngle(angle);
    } else {
        picture->SetAngle(angle);
    }
}
