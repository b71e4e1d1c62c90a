/*
 * Runs one pairs card. OnSelect turns the card up and runs the turning pass, which matches each
 * group's up cards in list order and plays the sounds. Each face-up unmatched card counts its own
 * timer in Update while two or more cards are up. When the timer ends, every unmatched up card
 * turns down. Both read the groups stored by the latest click, so Update does nothing before a
 * first click.
 */
#include "minigames/hxCPairsComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCMiniGamePieces.h"
#include "platform/hxISprite.h"

namespace {
const char* const kTurnSetting = "sfxPairsTurnCard";
const char* const kTurnDefault = "audio/sfx/fit.ogg";
const char* const kMatchSetting = "sfxPairsMatchCards";
const char* const kMatchDefault = "audio/sfx/find.ogg";
const char* const kNoMatchSetting = "sfxPairsNoMatch";
const char* const kNoMatchDefault = "audio/sfx/fail.ogg";
// A blinking card shows its face while this bit of its timer is set.
constexpr int kBlinkBit = 256;
} // namespace

void hxCPairsComponent::Update(uint32_t elapsedMs) {
    if (!faceUp || matched || pieceGroups == nullptr)
        return;
    const std::vector<hxCPairsComponent*> up = CountUp(*pieceGroups);
    // The timer runs only while a second card is up: a lone turned card keeps its full 2000 ms, so
    // both cards of a wrong pair count down together.
    if (timerMs != 0) {
        if (up.size() >= 2) {
            timerMs -= static_cast<int>(elapsedMs);
            if (timerMs < 1)
                timerMs = 0;
            // Each up card shows or hides by bit 256 of its own timer, which flips every 256 ms.
            for (hxCPairsComponent* card : up)
                card->ShowFace((card->timerMs & kBlinkBit) != 0);
        }
    }
    if (timerMs != 0)
        return;
    // The turn-down: in every group with two or more cards up, the unmatched cards turn face down.
    const std::vector<std::vector<hxCPairsComponent*>> listed = TurningPass(*pieceGroups, false);
    // Groups with fewer than two listed cards are skipped, so a lone turned card stays up.
    for (size_t group = 0; group < listed.size(); ++group) {
        if (listed[group].size() < 2)
            continue;
        for (hxIEntity* entity : (*pieceGroups)[group]) {
            auto* card = entity->GetComponent<hxCPairsComponent>();
            // Matched cards stay up; every other up card of the group goes down.
            if (card != nullptr && !card->matched) {
                card->faceUp = false;
                card->ShowFace(false);
            }
        }
    }
}

void hxCPairsComponent::Save(hxCSaveText& text) {
    text.WritePair(faceUp ? 1 : 0, matched ? 1 : 0);
}

void hxCPairsComponent::Load(hxCSaveText& text) {
    faceUp = text.ReadInt(',') == 1;
    matched = text.ReadInt('\n') == 1;
}

std::unique_ptr<hxIComponent> hxCPairsComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCPairsComponent>(newOwner);
}

bool hxCPairsComponent::IsMouseOver(const hxSPoint& point, int mode) {
    hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*owner);
    // The hit test runs on the sprite even while the face is out of the scene; AcceptsPoint then
    // has the last word.
    if (sprite == nullptr || !HitTestWithMask(*sprite, point, mode))
        return false;
    return AcceptsPoint(point);
}

void hxCPairsComponent::Solve() {
    matched = true;
    faceUp = true;
    ShowFace(true);
}

void hxCPairsComponent::Refresh() {
    ShowFace(faceUp);
}

bool hxCPairsComponent::OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) {
    pieceGroups = &groups;
    // Refused while two unmatched cards are up, as during a wrong pair's blink, or when this card
    // is already up.
    if (CountUp(groups).size() >= 2 || faceUp)
        return false;
    faceUp = true;
    ShowFace(true);
    timerMs = kShowTimeMs;
    TurningPass(groups, true);
    return false;
}

void hxCPairsComponent::Deal() {
    faceUp = false;
    matched = false;
}

bool hxCPairsComponent::Pairs(const hxIEntity& a, const hxIEntity& b) {
    std::string first = hxCMiniGamePieces::NameOf(a);
    std::string second = hxCMiniGamePieces::NameOf(b);
    // Dropping the last character pairs "PRS-a1" with "PRS-a2", since both become "PRS-a"; two
    // unnamed cards pair too.
    if (!first.empty())
        first.pop_back();
    if (!second.empty())
        second.pop_back();
    return first == second;
}

std::vector<hxCPairsComponent*> hxCPairsComponent::CountUp(const hxPieceGroups& groups) {
    std::vector<hxCPairsComponent*> listed;
    for (const std::vector<hxIEntity*>& group : groups)
        for (hxIEntity* entity : group) {
            auto* card = entity->GetComponent<hxCPairsComponent>();
            if (card == nullptr || !card->faceUp || card->matched)
                continue;
            // A card that pairs with the one listed just before it is left out, so two up cards
            // that pair count as one.
            if (listed.empty() || !Pairs(*entity, *listed.back()->owner))
                listed.push_back(card);
        }
    return listed;
}

std::vector<std::vector<hxCPairsComponent*>> hxCPairsComponent::TurningPass(const hxPieceGroups& groups,
                                                                            bool sounds) {
    std::vector<std::vector<hxCPairsComponent*>> allListed;
    for (const std::vector<hxIEntity*>& group : groups) {
        std::vector<hxCPairsComponent*> listed;
        for (hxIEntity* entity : group) {
            auto* card = entity->GetComponent<hxCPairsComponent>();
            if (card == nullptr || !card->faceUp || card->matched)
                continue;
            // The first up card of a group only plays the turn sound; each later card is compared
            // with the card listed just before it.
            if (listed.empty()) {
                if (sounds)
                    hxCMiniGamePieces::PlaySetting(kTurnSetting, kTurnDefault);
            } else if (Pairs(*entity, *listed.back()->owner)) {
                hxCPairsComponent* other = listed.back();
                // A matched card with an animation plays it; only when none starts do both cards
                // sparkle.
                if (!hxCMiniGamePieces::StartAnimation(*entity)) {
                    hxCMiniGamePieces::StartSparkle(*entity);
                    hxCMiniGamePieces::StartSparkle(*other->owner);
                }
                card->matched = true;
                other->matched = true;
                hxCMiniGamePieces::PlaySetting(kMatchSetting, kMatchDefault);
            } else if (sounds) {
                hxCMiniGamePieces::PlaySetting(kNoMatchSetting, kNoMatchDefault);
            }
            // The two cards just matched are listed too; Update checks the size of each group's
            // list.
            listed.push_back(card);
        }
        allListed.push_back(std::move(listed));
    }
    return allListed;
}

void hxCPairsComponent::ShowFace(bool shown) {
    hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*owner);
    if (picture == nullptr)
        return;
    if (shown)
        picture->AddToScene();
    else
        picture->RemoveFromScene();
}
