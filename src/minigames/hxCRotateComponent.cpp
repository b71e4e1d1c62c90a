#include "minigames/hxCRotateComponent.h"

#include "core/hxCAttributeSet.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCMiniGamePieces.h"
#include "platform/hxDiagnostics.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
const char* const kTurnSetting = "sfxRotateTurnPiece";
const char* const kTurnDefault = "audio/sfx/fit.ogg";
// The scramble gives up on a piece after this many draws (a level whose pieces can never leave upright).
constexpr int kMaxScrambleDraws = 64;
} // namespace

void hxCRotateComponent::InitLua(const hxCAttributeSet& parameters) {
    steps = StepsOf(parameters);
}

int hxCRotateComponent::StepsOf(const hxCAttributeSet& parameters) {
    const int steps = parameters.GetInt("steps", 0);
    if (steps == 0)
        return kDefaultSteps;
    // A piece needs at least two positions to be turned at all.
    return steps < 2 ? 2 : steps;
}

void hxCRotateComponent::Save(hxCSaveText& text) {
    // One line, "position,steps": an older reader takes the position and ignores the rest.
    text.WriteLine(std::to_string(position) + "," + std::to_string(steps));
}

void hxCRotateComponent::Load(hxCSaveText& text) {
    const std::string_view line = text.TakeLine();
    const size_t comma = line.find(',');
    position = hxCSaveText::ParseInt(line.substr(0, comma));
    // A record without the steps comes from an older save: the level's "steps" decide (RestoreSteps).
    stepsSaved = comma != std::string_view::npos && hxCSaveText::ParseInt(line.substr(comma + 1)) >= 2;
    if (stepsSaved)
        steps = hxCSaveText::ParseInt(line.substr(comma + 1));
}

void hxCRotateComponent::PostLoad() {
    ShowPosition(false);
}

void hxCRotateComponent::RestoreSteps(const hxCAttributeSet& parameters) {
    if (!stepsSaved)
        steps = StepsOf(parameters);
    if (position < 0 || position >= steps) {
        // Setting a damaged position upright could solve the piece untouched; it keeps its place in the turn.
        const int kept = ((position % steps) + steps) % steps;
        hxReport("Rotate piece %s: saved position %d is not one of its %d; it takes %d\n",
                 hxCMiniGamePieces::NameOf(*owner).c_str(), position, steps, kept);
        position = kept;
    }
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
