/*
 * Runs one dot of join the dots. OnSelect checks a click against the order rule in IsNext and
 * joins the dot. After a wrong click it also starts a timer, and Update counts that timer down
 * before undoing the join. Joining and undoing both go through SetShown, which shows or hides the
 * dot's picture together with the mask that SetUpDots found. The static passes walk each group
 * from its last entity to its first, so walk order is play order. Update can reach other dots only
 * through the groups that OnSelect stored.
 */
#include "minigames/hxCJoinTheDotsComponent.h"

#include "core/hxCAttributeSet.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "hog/hxCAnimatingSpriteComponent.h"
#include "minigames/hxCMiniGamePieces.h"
#include "minigames/hxSMiniGameOptions.h"
#include "platform/hxISprite.h"

namespace {
const char* const kJoinSetting = "sfxJtdFindNextDot";
const char* const kJoinDefault = "audio/sfx/correct.ogg";
const char* const kPrefix = "JTD-";
// A blinking dot shows while this bit of its timer is set.
constexpr int kBlinkBit = 256;

// Visits the dots of every group, each group from its last entity to its first, until visit answers false.
template <class Visit> void WalkDots(const hxPieceGroups& groups, Visit visit) {
    // Entities without a dot component are skipped; a false answer from visit ends the whole walk,
    // not just the current group.
    for (const std::vector<hxIEntity*>& group : groups)
        for (auto entity = group.rbegin(); entity != group.rend(); ++entity)
            if (auto* dot = (*entity)->GetComponent<hxCJoinTheDotsComponent>())
                if (!visit(*dot, **entity))
                    return;
}
} // namespace

void hxCJoinTheDotsComponent::Update(uint32_t elapsedMs) {
    if (timerMs == 0)
        return;
    timerMs -= static_cast<int>(elapsedMs);
    if (timerMs > 0) {
        // Bit 256 of the time left flips every 256 ms. With 1000 ms left the bit is set and the
        // dot shows; with 700 ms left it is clear and the dot is hidden.
        SetShown((timerMs & kBlinkBit) != 0);
        return;
    }
    // The blink is over. The undo releases only this dot, or, with the full reset option and
    // stored groups, every dot of every group, X dots included.
    timerMs = 0;
    if ((options & kFullResetBit) == 0) {
        joined = false;
        Refresh();
    } else if (pieceGroups != nullptr) {
        for (const std::vector<hxIEntity*>& group : *pieceGroups)
            for (hxIEntity* entity : group)
                if (auto* dot = entity->GetComponent<hxCJoinTheDotsComponent>()) {
                    dot->joined = false;
                    dot->Refresh();
                }
    }
}

void hxCJoinTheDotsComponent::InitLua(const hxCAttributeSet& parameters) {
    silent = parameters.GetInt("noSFX", 0) == 1;
}

void hxCJoinTheDotsComponent::Save(hxCSaveText& text) {
    SaveBoomerang(text);
    // A dot joined only for the blink of a wrong click is saved as not joined: the blink is not saved, and
    // restored joined it would count as rightly placed.
    text.WriteInt(joined && timerMs == 0 ? 1 : 0);
    text.WriteInt(silent ? 1 : 0);
}

void hxCJoinTheDotsComponent::Load(hxCSaveText& text) {
    LoadBoomerang(text);
    joined = text.TakeLine() == "1";
    silent = text.TakeLine() == "1";
}

std::unique_ptr<hxIComponent> hxCJoinTheDotsComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCJoinTheDotsComponent>(newOwner);
}

void hxCJoinTheDotsComponent::SetOptions(const hxSMiniGameOptions& record) {
    options &= ~(kFullResetBit | kTipResetBit);
    options |= (record.fullReset ? kFullResetBit : 0u) | (record.tipReset ? kTipResetBit : 0u);
}

void hxCJoinTheDotsComponent::Solve() {
    joined = true;
    silent = true;
}

void hxCJoinTheDotsComponent::Refresh() {
    SetShown(true);
    auto* animation = owner->GetComponent<hxCAnimatingSpriteComponent>();
    if (animation == nullptr)
        return;
    // Back to its first frame, so the next join plays it from the start.
    if (animation->GetAnimation())
        animation->GetAnimation()->Restart();
    if (animation->IsInScene())
        animation->RemoveFromScene();
}

bool hxCJoinTheDotsComponent::OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) {
    // Only one wrong click blinks at a time: while any dot blinks every click is refused, and a
    // joined dot takes no click.
    if (joined || IsAnyBlinking(groups))
        return false;
    pieceGroups = &groups;
    if (!IsNext(groups)) {
        // A wrong click still plays the join and its sound; the timer then makes Update undo it.
        Join();
        timerMs = kBlinkTimeMs;
        return false;
    }
    Join();
    // Once the last ordinary dot is joined, the X dots join as well.
    if (!IsAnyRemaining(groups))
        WalkDots(groups, [](hxCJoinTheDotsComponent& dot, hxIEntity& entity) {
            if (!dot.joined && IsXDot(entity))
                dot.Join();
            return true;
        });
    return true;
}

void hxCJoinTheDotsComponent::SetUpDots(const std::vector<hxIEntity*>& subScene) {
    for (hxIEntity* entity : subScene) {
        auto* dot = entity->GetComponent<hxCJoinTheDotsComponent>();
        if (dot == nullptr)
            continue;
        const std::string name = hxCMiniGamePieces::NameOf(*entity);
        const size_t dash = name.find('-');
        // The mask name is "MASK " plus the text after the first "-", so "JTD-12" looks for "MASK
        // 12". A name with no "-" looks for "MASK " alone.
        const std::string maskName =
            kMaskPrefix + (dash == std::string::npos ? std::string() : name.substr(dash + 1));
        // Cleared first, so a dot with no matching entity keeps no mask from an earlier set-up;
        // the first match wins.
        dot->mask = nullptr;
        for (hxIEntity* candidate : subScene)
            if (hxCMiniGamePieces::NameOf(*candidate) == maskName) {
                dot->mask = candidate;
                break;
            }
    }
}

void hxCJoinTheDotsComponent::HideJoinedDots(const std::vector<hxIEntity*>& subScene) {
    for (auto entity = subScene.rbegin(); entity != subScene.rend(); ++entity) {
        auto* dot = (*entity)->GetComponent<hxCJoinTheDotsComponent>();
        if (dot != nullptr && dot->joined)
            dot->SetShown(false);
    }
}

bool hxCJoinTheDotsComponent::IsXDot(const hxIEntity& entity) {
    const std::string name = hxCMiniGamePieces::NameOf(entity);
    const size_t prefix = name.find(kPrefix);
    // Without the prefix the whole name is searched; with it, only the text after it. So "JTD-X3"
    // is an X dot and "XJTD-3" is not; the search is case-sensitive.
    const size_t from = prefix == std::string::npos ? 0 : prefix + std::char_traits<char>::length(kPrefix);
    return name.find('X', from) != std::string::npos;
}

bool hxCJoinTheDotsComponent::IsNext(const hxPieceGroups& groups) const {
    for (const std::vector<hxIEntity*>& group : groups) {
        bool allJoined = true;
        for (auto entity = group.rbegin(); entity != group.rend(); ++entity) {
            auto* dot = (*entity)->GetComponent<hxCJoinTheDotsComponent>();
            if (dot == nullptr)
                continue;
            // An X dot met before this one, or this dot being an X dot, gives false, so a click on
            // an X dot always counts as wrong.
            if (IsXDot(**entity))
                return false;
            if (dot == this)
                return allJoined;
            if (!dot->joined)
                allJoined = false;
        }
    }
    return false;
}

bool hxCJoinTheDotsComponent::IsAnyBlinking(const hxPieceGroups& groups) {
    bool blinking = false;
    WalkDots(groups, [&blinking](hxCJoinTheDotsComponent& dot, hxIEntity&) {
        blinking = dot.timerMs != 0;
        return !blinking;
    });
    return blinking;
}

bool hxCJoinTheDotsComponent::IsAnyRemaining(const hxPieceGroups& groups) {
    bool remaining = false;
    WalkDots(groups, [&remaining](hxCJoinTheDotsComponent& dot, hxIEntity& entity) {
        // Stops at the first dot that is neither joined nor an X dot.
        remaining = !dot.joined && !IsXDot(entity);
        return !remaining;
    });
    return remaining;
}

void hxCJoinTheDotsComponent::Join() {
    hxCMiniGamePieces::StartAnimation(*owner);
    SetShown(false);
    joined = true;
    if (!silent)
        hxCMiniGamePieces::PlaySetting(kJoinSetting, kJoinDefault);
}

void hxCJoinTheDotsComponent::SetShown(bool shown) {
    hxCMiniGamePieces::SetPictureVisible(*owner, shown);
    if (mask != nullptr)
        hxCMiniGamePieces::SetPictureVisible(*mask, shown);
}
