/*
 * Builds the round's score window. It reads the player's round values, clears them so they are
 * credited only once, computes the five score lines with Calculate and writes them into text
 * boxes. Setup runs InitValues, CalculateValues and ShowValues in that order, then binds the
 * continue button to fncContinueAction. That action finds this window by name and calls Continue.
 * Continue starts a timer, and Update then moves the total into the overall score frame by frame
 * before closing the window.
 */
#include "title/CEndOfRoundScoreWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxITextSprite.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCMiniGameController.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"
#include "title/CGameSpecificEntityManager.h"
#include "title/CGameSpecificUserSettings.h"

namespace keys = CGameSpecificUserSettingsKeys;

namespace {
const char* const kSpotTheDifferenceStem = "diff_";
const char* const kPauseMenuWindow = "PauseMenuWindow";

// Hides only the text sprite and leaves the element in the window. A missing element, another
// element type or a text box without a sprite is ignored.
void Hide(hxCWindow* window, const std::string& elementName) {
    if (auto* text = dynamic_cast<hxCTextBox*>(window->FindByName(elementName)))
        if (text->GetTextSprite())
            text->GetTextSprite()->SetVisible(false);
}

void Show(hxCWindow* window, const std::string& elementName, int value) {
    if (auto* text = dynamic_cast<hxCTextBox*>(window->FindByName(elementName)))
        text->SetRawText(std::to_string(value));
}

// The scene being played: the current player's current location.
std::string CurrentScene() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    if (settings == nullptr)
        return std::string();
    // A location held by the settings comes first, and the player file's saved location is the
    // fallback. Without a profile manager or settings, the scene name is empty.
    if (!settings->GetCurrentLocation().empty())
        return settings->GetCurrentLocation();
    hxCDataFile* file = settings->GetPlayerFile();
    return file != nullptr ? file->GetValue(hxUserSettingsKeys::kCurrentLocation) : std::string();
}

// The round's score sources start again from nothing, and so does the scene's play clock, so that a later
// round of the same scene (its second act) counts only what it earns itself.
void TakeRoundSources(hxCDataFile& settings) {
    // Clearing the settings alone would not restart the time bonus. The entity manager writes its
    // seconds left into the time key on each update, so its play time is zeroed as well.
    for (const char* key : {keys::kSkillScore, keys::kBonusScore, keys::kHints, keys::kTime})
        settings.SetInt(key, 0);
    hxCWindowManager* windows = hxGetWindowManager();
    auto* level = dynamic_cast<hxCHOGGameLevel*>(
        windows != nullptr ? windows->FindWindowNamed(hxCHOGGameLevel::kWindowName) : nullptr);
    if (auto* scene =
            dynamic_cast<CGameSpecificEntityManager*>(level != nullptr ? level->GetEntityManager() : nullptr))
        scene->RestartPlayTime();
}
} // namespace

CEndOfRoundScoreWindow::CEndOfRoundScoreWindow() {
    // Setting the name here lets fncContinueAction's lookup by kWindowName find the window.
    name = kWindowName;
}

uint32_t CEndOfRoundScoreWindow::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

bool CEndOfRoundScoreWindow::IsMiniGameScene(const std::string& sceneName) {
    return hxCMiniGameController::IsMiniGameScene(sceneName);
}

bool CEndOfRoundScoreWindow::IsSpotTheDifferenceScene(const std::string& sceneName) {
    const char* stem = hxCMiniGameController::GetSceneStem(sceneName);
    return stem != nullptr && std::strcmp(stem, kSpotTheDifferenceStem) == 0;
}

std::array<int, hxCHOGEndOfRoundScoreWindow::kValueCount>
CEndOfRoundScoreWindow::Calculate(bool miniGame, bool spotTheDifference, const Sources& sources) {
    std::array<int, kValueCount> result{};
    // For a hidden-object scene with skill 2000, bonus 300, 120 s left and 2 hints, the lines are
    // 2000, 300, 1200 and 500−200=300, for a total of 3800. A plain mini-game with 30 s left gives
    // 1000, 0, 300 and 0, for a total of 1300.
    result[kItem] = miniGame ? kMiniGameScore : sources.skillScore;
    result[kBonus] = miniGame ? 0 : sources.bonusScore;
    result[kTime] = sources.secondsLeft * kTimeBonusPerSecond;
    // Five hints give 500−500=0, and more than five also give 0. A mini-game that is not
    // spot-the-difference leaves the hint line at 0.
    if (!miniGame || spotTheDifference)
        result[kHint] = sources.hints <= static_cast<unsigned int>(kMostHints)
                            ? kHintBonus - kHintPenalty * static_cast<int>(sources.hints)
                            : 0;
    for (Value line : {kItem, kBonus, kTime, kHint})
        if (result[line] != 0)
            result[kTotal] += result[line];
    return result;
}

void CEndOfRoundScoreWindow::Setup() {
    name = kWindowName;
    InitValues();
    CalculateValues();
    ShowValues();
    hxReport("Score window: item %d, bonus %d, time %d, hint %d, total %d\n", values[kItem], values[kBonus],
             values[kTime], values[kHint], values[kTotal]);
    // The window keeps the action, so the raw pointer handed to the button stays valid while the
    // window holds it.
    continueAction = std::make_unique<fncContinueAction>();
    if (auto* button = FindElement<hxCButton>(kContinueButton, "Button", true))
        button->SetAction(continueAction.get());
}

void CEndOfRoundScoreWindow::InitValues() {
    values.fill(0);
}

void CEndOfRoundScoreWindow::CalculateValues() {
    Sources sources;
    // With no player file, the sources stay zero. A hidden-object scene then scores only the 500
    // hint bonus, for a total of 500.
    if (hxCDataFile* settings = CGameSpecificUserSettings::CurrentPlayerFile()) {
        sources.skillScore = settings->GetInt(keys::kSkillScore);
        sources.bonusScore = settings->GetInt(keys::kBonusScore);
        sources.secondsLeft = settings->GetInt(keys::kTime);
        sources.hints =
            static_cast<unsigned int>(std::strtoul(settings->GetValue(keys::kHints).c_str(), nullptr, 10));
        // This window now holds the round's score and credits it once, however it closes.
        TakeRoundSources(*settings);
    }
    // Here rather than in Setup, so that a window crediting the score unseen knows the scene as well.
    const std::string scene = CurrentScene();
    miniGame = IsMiniGameScene(scene);
    spotTheDifference = IsSpotTheDifferenceScene(scene);
    values = Calculate(miniGame, spotTheDifference, sources);
    // The label changes and the lines are hidden to match what Calculate fills. The bonus line is
    // never used for a mini-game, and the hint line is used only in spot-the-difference.
    if (miniGame) {
        if (auto* text = dynamic_cast<hxCTextBox*>(FindByName("wellDoneWindowItem1Text")))
            text->SetTextKey("completed");
        Hide(this, "wellDoneWindowBonus1Text");
        Hide(this, "wellDoneWindowBonus1Val");
        if (!spotTheDifference) {
            Hide(this, "wellDoneWindowHintText");
            Hide(this, "wellDoneWindowHintVal");
        }
    }
}

void CEndOfRoundScoreWindow::ShowValues() {
    Show(this, "wellDoneWindowItem1Val", values[kItem]);
    Show(this, "wellDoneWindowBonus1Val", values[kBonus]);
    Show(this, "wellDoneWindowHintVal", values[kHint]);
    Show(this, "wellDoneWindowTimeVal", values[kTime]);
    Show(this, "wellDoneWindowScoreVal", values[kTotal]);
    Show(this, "score", GetOverallScore());
}

void CEndOfRoundScoreWindow::Continue() {
    // A second press while the count-down runs does nothing, and the button is disabled as well.
    if (tallyTimerMs != 0)
        return;
    tallyTimerMs = kTallyMs;
    // The rate is in points per ms, so the total drains over kCountDownMs while the window stays
    // for kTallyMs. A total of 3800 gives 1.9, so a 16 ms frame moves 30 points after truncation.
    tallyRate = static_cast<float>(values[kTotal]) / kCountDownMs;
    if (auto* button = dynamic_cast<hxCButton*>(FindByName(kContinueButton)))
        button->SetEnabled(false);
}

void CEndOfRoundScoreWindow::Update(int elapsedMs) {
    hxCHOGEndOfRoundScoreWindow::Update(elapsedMs);
    hxCWindowManager* windows = hxGetWindowManager();
    if (tallyTimerMs >= 1) {
        const int step =
            std::min(static_cast<int>(tallyRate * static_cast<float>(elapsedMs)), values[kTotal]);
        values[kTotal] -= step;
        AddToOverallScore(step);
        ShowValues();
        tallyTimerMs -= elapsedMs;
        if (tallyTimerMs <= 0) {
            tallyTimerMs = 0;
            if (windows != nullptr)
                windows->RequestClose(this, false);
        }
    }
    // This runs every frame, whether or not the count-down has started, so a pause menu opened
    // over this window closes on the next frame.
    if (windows != nullptr)
        if (hxCWindow* pause = windows->FindWindowNamed(kPauseMenuWindow))
            windows->RequestClose(pause, false);
}

// The action looks the window up by name instead of holding a pointer, so it does nothing when no
// score window is open.
void CEndOfRoundScoreWindow::fncContinueAction::Invoke() {
    hxCWindowManager* windows = hxGetWindowManager();
    if (auto* window = dynamic_cast<CEndOfRoundScoreWindow*>(
            windows != nullptr ? windows->FindWindowNamed(kWindowName) : nullptr))
        window->Continue();
}
