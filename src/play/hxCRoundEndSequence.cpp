/*
 * Runs the end of a mini-game round as a numbered state machine that Update advances with the
 * elapsed milliseconds. Start, or Skip with its delay and instant solve, leads to a wave of
 * sparkles, a pause, and the congratulation and reward windows. Neighbour callbacks follow for
 * crediting the round, a closing conversation, handing over find-list entries and an outro movie,
 * until kDone. Resume with OwedStateFor restarts a saved round at a later stage. OnLevelLeft and
 * the destructor hand everything over and credit the score when a round is left.
 */
#include "play/hxCRoundEndSequence.h"

#include <algorithm>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCSceneGroup.h"
#include "entity/hxIEntity.h"
#include "entity/hxTypeHash.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCCollectionListComponent.h"
#include "minigames/hxCMiniGamePieces.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "platform/hxIPublisher.h"
#include "play/hxCEntityManager.h"
#include "play/hxCMiniGameController.h"
#include "play/hxCTutorialManager.h"

namespace {
// The roulette component is named rather than included: its type id is the hash of its name.
constexpr uint32_t kRouletteTypeId = HashTypeName("hxCRouletteComponent");
} // namespace

hxCRoundEndSequence::hxCRoundEndSequence(hxCEntityManager& manager, hxCMiniGameController& controller)
    : manager(manager), controller(controller) {}

hxCRoundEndSequence::~hxCRoundEndSequence() {
    // An idle sequence has nothing to hand over. In any other state, kDone included, everything is
    // handed over, and the score is credited when EarnsScoreWhenLeft allows it for the current
    // state.
    if (state == kIdle)
        return;
    if (neighbours.handOverAll)
        neighbours.handOverAll();
    if (EarnsScoreWhenLeft(state) && neighbours.creditRoundScore)
        neighbours.creditRoundScore();
}

void hxCRoundEndSequence::Start() {
    // Only an idle sequence starts; a second Start is ignored.
    if (state != kIdle)
        return;
    state = kStarted;
    FillSparkleList();
    controller.FreezeRotatePieces();
}

void hxCRoundEndSequence::Skip() {
    // skipped stays set for the rest of the round: it sends the pause straight to state 10, past
    // both windows, and stops the score from being credited.
    if (state >= kSkipping)
        return;
    state = kSkipping;
    skipped = true;
    timerMs = kSkipDelayMs;
    FillSparkleList();
    // The sparkle list is filled before the sub-scene is solved at once, so the wave still plays
    // after the skip delay.
    if (hxCSceneGroup* subScene = manager.GetCurrentGroup())
        controller.SolveSubScene(*subScene);
    SetInputBlocked(true);
    if (hxIPublisher* publisher = hxGetPublisher())
        publisher->OnMiniGameSkipped(manager.GetScenePath());
}

void hxCRoundEndSequence::Update(uint32_t elapsedMs) {
    // The stages below are tested in order, and each falls through to the next in the same call
    // once its condition holds, so several can pass in one frame. Skipping counts kSkipDelayMs
    // down and then joins the normal path at state 2.
    if (state == kSkipping) {
        if (timerMs > elapsedMs) {
            timerMs -= elapsedMs;
            return;
        }
        timerMs = 0;
        state = 2;
    }
    if (state == kStarted)
        state = 2;
    if (state == 2) {
        // State 2 waits until no sparkle is playing and no other window takes input. It then
        // blocks input, records each sparkle owner's position and sets every sparkle idle for the
        // wave.
        if (IsAnySparkling() || hxCTutorialManager::OtherWindowHasInput())
            return;
        SetInputBlocked(true);
        for (SparkleEntry& entry : sparkles) {
            const hxSPoint at = hxCMiniGamePieces::PositionOf(*entry.sparkle->GetOwner());
            entry.x = at.x;
            entry.y = at.y;
            if (entry.sparkle->IsSparkling())
                entry.sparkle->RemoveSparkle();
            entry.sparkle->SetState(hxCMinigameSparkleComponent::kIdle);
        }
        waveMs = 0.0f;
        // With no sparkles, the wave is skipped.
        state = sparkles.empty() ? 4 : 3;
    }
    if (state == 3) {
        waveMs = std::min(waveMs + static_cast<float>(elapsedMs), kWaveMs);
        hxIPlatform* platform = hxGetPlatform();
        const int screenWidth = platform != nullptr ? platform->GetScreenWidth() : 0;
        // The threshold grows from 0 to the screen width over kWaveMs, and both coordinates are
        // compared with it. On a 1024-pixel screen halfway through, it is 512, so a sparkle at
        // (300, 600) still waits. Without a platform, the width is 0.
        const int threshold = static_cast<int>(static_cast<float>(screenWidth) * waveMs / kWaveMs);
        for (SparkleEntry& entry : sparkles)
            if (entry.sparkle->GetState() == hxCMinigameSparkleComponent::kIdle && entry.x <= threshold &&
                entry.y <= threshold)
                entry.sparkle->StartSparkle();
        if (waveMs < kWaveMs)
            return;
        state = 4;
    }
    if (state == 4) {
        if (IsAnySparkling())
            return;
        // Once the last sparkle ends, a pause of kPauseMs runs before any window opens.
        timerMs = kPauseMs;
        state = 5;
    }
    if (state == 5) {
        if (!WaitOut(elapsedMs))
            return;
        // A skipped round goes from the pause straight to the callbacks at state 10, with no
        // congratulation or reward window.
        state = skipped ? 10 : 6;
    }
    if (state == 6)
        state = OpenModal(manager.GetParameters().GetString(kCongratsLayoutParameter)) ? 7 : 8;
    if (state == 7) {
        if (!IsWindowClosed(kCongratsWindow))
            return;
        state = 8;
    }
    if (state == 8) {
        const std::string reward = manager.GetParameters().GetString(kRewardLayoutParameter);
        bool opened = false;
        if (!reward.empty()) {
            // Input is unblocked before the reward window opens. With an empty reward parameter,
            // no window opens and the round goes on to state 10.
            SetInputBlocked(false);
            opened = OpenModal(reward);
        }
        state = opened ? 9 : 10;
    }
    if (state == 9) {
        if (!IsWindowClosed(kWellDoneWindow))
            return;
        state = 10;
    }
    if (state == 10) {
        // State 10 runs once per pass: each callback that is set is called, and the state moves on
        // at once.
        if (neighbours.roundCredited)
            neighbours.roundCredited();
        if (neighbours.offerClosingConversation)
            neighbours.offerClosingConversation();
        state = 11;
    }
    if (state == 11) {
        SetInputBlocked(false);
        // State 11 waits until the conversation window is gone and no window is pending.
        if (!IsWindowClosed(kConversationWindow))
            return;
        state = 12;
    }
    if (state == 12) {
        SetInputBlocked(false);
        const bool hasEntries = neighbours.hasFindListEntries && neighbours.hasFindListEntries();
        // The hand-over step is called each frame until it returns true, but only when the find
        // list has entries and both callbacks are set.
        if (hasEntries && neighbours.handOverStep && !neighbours.handOverStep())
            return;
        state = 13;
    }
    if (state == 13) {
        const bool moviePlays = neighbours.playOutroMovie && neighbours.playOutroMovie();
        // When the outro movie plays, the screen fade is set to covered, and state 14 waits until
        // isMoviePlaying returns false or is unset.
        if (moviePlays)
            if (hxCWindowManager* windows = hxGetWindowManager())
                if (hxCHOGScreenFade* fade = windows->GetScreenFade())
                    fade->SetCovered();
        state = moviePlays ? 14 : kDone;
    }
    if (state == 14) {
        SetInputBlocked(false);
        if (neighbours.isMoviePlaying && neighbours.isMoviePlaying())
            return;
        state = kDone;
    }
}

int hxCRoundEndSequence::OwedStateFor(int left) {
    // left state -> the state to go on from: up to the closing conversation's offer the round starts again
    // at that offer; the conversation's wait, the hand-over and the outro movie go on where they were (the
    // movie from its start); a finished round only has to end.
    static const struct {
        int upTo;
        int owed;
    } kOwed[] = {{0, kIdle}, {10, 10}, {11, 11}, {12, 12}, {14, 13}, {kDone, kDone}, {kSkipping, 10}};
    // The first row whose upTo is at least left gives the answer: left 0 gives kIdle, left 7 gives
    // 10, left 11 gives 11, and left 13 or 14 gives 13.
    for (const auto& row : kOwed)
        if (left <= row.upTo)
            return row.owed;
    return kIdle;
}

void hxCRoundEndSequence::Resume(int owedState) {
    // Only an idle sequence resumes, and an owed kIdle means there is nothing to resume.
    if (state != kIdle || owedState == kIdle)
        return;
    state = owedState;
    // The sparkle list is emptied and the rotate pieces are frozen; sparkle positions from the
    // earlier run are not kept.
    sparkles.clear();
    controller.FreezeRotatePieces();
}

void hxCRoundEndSequence::OnLevelLeft(int stateWhenLeft) {
    // The same hand-over and crediting as the destructor, but for the state passed in.
    if (neighbours.handOverAll)
        neighbours.handOverAll();
    if (EarnsScoreWhenLeft(stateWhenLeft) && neighbours.creditRoundScore)
        neighbours.creditRoundScore();
}

// Trace: an unskipped round left at state 8 earns its score, while one left at state 10 or later
// does not.
bool hxCRoundEndSequence::EarnsScoreWhenLeft(int stateWhenLeft) const {
    // Up to the reward window the round's score is still to be credited; a skipped round earns none.
    return !skipped && stateWhenLeft <= 9;
}

void hxCRoundEndSequence::FillSparkleList() {
    // The list is rebuilt from the current group on each call. Roulette entities and entities with
    // a collection-list entry get no sparkle, and positions stay 0 until state 2 records them.
    sparkles.clear();
    hxCSceneGroup* subScene = manager.GetCurrentGroup();
    if (subScene == nullptr)
        return;
    for (const auto& entity : subScene->entities) {
        auto* sparkle = entity->GetComponent<hxCMinigameSparkleComponent>();
        if (sparkle == nullptr || entity->GetComponent(kRouletteTypeId) != nullptr ||
            entity->GetComponent<hxCCollectionListComponent>() != nullptr)
            continue;
        sparkles.push_back({sparkle, 0, 0});
    }
}

bool hxCRoundEndSequence::IsAnySparkling() const {
    for (const SparkleEntry& entry : sparkles)
        if (entry.sparkle->IsSparkling())
            return true;
    return false;
}

bool hxCRoundEndSequence::WaitOut(uint32_t elapsedMs) {
    if (timerMs > elapsedMs) {
        timerMs -= elapsedMs;
        return false;
    }
    timerMs = 0;
    return true;
}

bool hxCRoundEndSequence::IsWindowClosed(const char* name) {
    hxCWindowManager* windows = hxGetWindowManager();
    // A missing window manager counts as closed, so the waits go on. Otherwise the named window
    // must be gone and no window may be pending.
    return windows == nullptr || (windows->FindWindowNamed(name) == nullptr && !windows->HasPendingWindows());
}

bool hxCRoundEndSequence::OpenModal(const std::string& layout) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (layout.empty() || windows == nullptr)
        return false;
    // Opened as a modal window under the root window. Returns false for an empty layout, a missing
    // window manager or a failed open.
    return windows->OpenLayout(layout, true, windows->GetRootWindow()) != nullptr;
}

void hxCRoundEndSequence::SetInputBlocked(bool blocked) {
    // Without a window manager, input is neither blocked nor unblocked.
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->SetInputBlocked(blocked);
}
