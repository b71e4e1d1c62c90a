#pragma once
// The end of the game ("CEndScreenGUI"): its button ("GUIEndScreenPauseButton") ends the game and shows
// the high-score table.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class CEndScreenGUI : public hxIHOGMenu {
  public:
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    struct fncPauseContinueAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "CEndScreenGUI";
    static constexpr const char* kButtonName = "GUIEndScreenPauseButton";
    static constexpr const char* kHighScoreScreen = "highScoreScreen";

  private:
    fncPauseContinueAction endAction;
};
