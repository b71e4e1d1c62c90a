#pragma once
// The high-score table on screen ("hxCHOGHighScoresMenu", window "HighScoresWindow"): ten rows of
// "HighScoresName%d" and "HighScoresScore%d" and a close button.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGHighScoresMenu : public hxIHOGMenu {
  public:
    hxCHOGHighScoresMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    struct fncHighScoresCloseAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGHighScoresMenu";
    static constexpr const char* kNameFormat = "HighScoresName%d";
    static constexpr const char* kScoreFormat = "HighScoresScore%d";

  private:
    fncHighScoresCloseAction closeAction;
};
