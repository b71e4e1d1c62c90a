#pragma once
// The skill game ("CSkillGameScreen", window "SkillGameWindow"): a light runs round the ring of panels
// "SkillPanel1", "SkillPanel2", ... one step every "frameDelayMilliseconds" (66). The stop button
// ("SkillGameStopButton") picks the panel lit at the press; the light leaves that panel at full speed, then
// runs one more round, each step 1.6 times longer than the one before, and stops on it. The panel blinks for
// 2000 ms and is awarded through the item panel ("HOGGUI2"); then the game closes.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class CFlashingSkillPanel;

class CSkillGameScreen : public hxIHOGMenu {
  public:
    static constexpr int kDefaultStepMs = 66;
    static constexpr float kSlowDown = 1.6f;
    static constexpr int kBlinkMs = 2000;
    static constexpr int kBlinkPhaseMs = 256;

    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void Update(int elapsedMs) override;

    // The stop button's press: the panel lit now is the one awarded.
    void Stop();

    int GetCurrent() const { return current; }
    int GetStopIndex() const { return stopIndex; }
    int GetStepMs() const { return stepMs; }
    int GetEndTimerMs() const { return endTimerMs; }
    size_t GetPanelCount() const { return panels.size(); }
    // The panel awarded, once the game is over (index into the ring), or -1.
    int GetAwarded() const { return awarded; }

    struct fncSkillGameStopAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "CSkillGameScreen";
    static constexpr const char* kWindowName = "SkillGameWindow";

  private:
    // The light moves on by one panel.
    void Step();
    void Finish();

    fncSkillGameStopAction stopAction;
    int stepMs = kDefaultStepMs;
    unsigned int accumulatedMs = 0;
    int current = 0;
    int endTimerMs = 0;
    int stopIndex = -1;
    int awarded = -1;
    bool finished = false;
    std::vector<CFlashingSkillPanel*> panels; // owned by the window
};
