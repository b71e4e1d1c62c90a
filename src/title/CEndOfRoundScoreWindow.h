#pragma once
// The title's score window ("CEndOfRoundScoreWindow", window "WellDoneWindow"): the round's score lines --
// the skill score (or, for a mini-game, 1000 for its completion), the bonus score, the time bonus (ten
// points a second left) and the hint bonus (500 less 100 a hint used) -- and their total. Its continue
// button counts the total down into the player's overall score within 2000 ms; the window closes at 4000 ms.

#include <cstdint>
#include <string>

#include "hog/hxCHOGEndOfRoundScoreWindow.h"

class CEndOfRoundScoreWindow : public hxCHOGEndOfRoundScoreWindow {
  public:
    static constexpr int kMiniGameScore = 1000;
    static constexpr int kTimeBonusPerSecond = 10;
    static constexpr int kHintBonus = 500;
    static constexpr int kHintPenalty = 100;
    static constexpr int kMostHints = 5;
    static constexpr int kTallyMs = 4000;
    static constexpr float kCountDownMs = 2000.0f;

    // The round's score from the player's values.
    struct Sources {
        int skillScore = 0;
        int bonusScore = 0;
        int secondsLeft = 0;
        unsigned int hints = 0;
    };
    // The five values (item, bonus, time, hint, total) for a hidden-object level, a mini-game or a
    // spot-the-difference game.
    static std::array<int, kValueCount> Calculate(bool miniGame, bool spotTheDifference,
                                                  const Sources& sources);
    // Mini-games are recognised by the stem their scene's file name starts with (as the level loader does).
    static bool IsMiniGameScene(const std::string& sceneName);
    static bool IsSpotTheDifferenceScene(const std::string& sceneName);

    struct CMyConstructor : hxCHOGEndOfRoundScoreWindow::Constructor {
        hxCHOGEndOfRoundScoreWindow* Create() override { return new CEndOfRoundScoreWindow(); }
    };

    struct fncContinueAction : fncButtonAction {
        void Invoke() override;
    };

    CEndOfRoundScoreWindow();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    // The count-down; a pause menu is closed every frame.
    void Update(int elapsedMs) override;

    void InitValues() override;
    // The values from the player's skill, bonus, time and hint values, which are then set to 0 and the
    // scene's play clock restarted: the window credits the round once, and a later round its own points.
    void CalculateValues() override;
    // Starts the count-down (the continue button).
    void Continue();
    // Writes the values and the overall score into their text boxes.
    void ShowValues();

    int GetTallyTimerMs() const { return tallyTimerMs; }

    static constexpr const char* kClassName = "CEndOfRoundScoreWindow";
    static constexpr const char* kContinueButton = "wellDonwWindowContinueButton";
};
