#pragma once
// The score window of a round's end ("WellDoneWindow"): the round's score lines and their total, which
// goes into the player's overall score. The title derives the window it shows; the framework only knows how
// to credit a round's score when the window is never shown or closes early, through the constructor the
// title registers.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCDataFile;

class hxCHOGEndOfRoundScoreWindow : public hxIHOGMenu {
  public:
    // the score lines, in order
    enum Value { kItem = 0, kBonus, kTime, kHint, kTotal, kValueCount };

    // Makes a new score window of the title's class.
    struct Constructor {
        virtual ~Constructor() = default;
        virtual hxCHOGEndOfRoundScoreWindow* Create() = 0;
    };
    // Installing destroys the constructor held before (none: no constructor).
    static void RegisterConstructor(std::unique_ptr<Constructor> constructor);
    static Constructor* GetConstructor();

    // Clears the window manager's input block; a total still standing goes into the overall score.
    ~hxCHOGEndOfRoundScoreWindow() override;

    // Calls InitValues only.
    void Setup() override { InitValues(); }
    virtual void InitValues() = 0;
    virtual void CalculateValues() = 0;

    int GetValue(Value which) const { return values[which]; }
    void SetValue(Value which, int value) { values[which] = value; }
    bool IsMiniGame() const { return miniGame; }
    bool IsSpotTheDifference() const { return spotTheDifference; }

    // The round's score without the window: an open "WellDoneWindow" hands over its total; otherwise a
    // window made by the registered constructor works the total out unseen. Nothing without a constructor.
    static void CreditRoundScore();

    // the player's overall score ("score" in the current player's settings, decimal text)
    static int GetOverallScore();
    static void AddToOverallScore(int points);
    // The current player's settings, or none while no player is current.
    static hxCDataFile* GetPlayerSettings();

    static constexpr const char* kWindowName = "WellDoneWindow";
    static constexpr const char* kScoreKey = "score";

  protected:
    std::array<int, kValueCount> values{};           // item, bonus, time, hint, total
    bool miniGame = false;                           // the level is a mini-game
    bool spotTheDifference = false;                  // ... a spot-the-difference game
    int tallyTimerMs = 0;                            // time left of the counting down; 0 when not counting
    float tallyRate = 0.0f;                          // points moved per millisecond
    std::unique_ptr<fncButtonAction> continueAction; // the continue button's action
};
