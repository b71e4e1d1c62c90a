#pragma once
// The new-player dialog: the name field is clicked, a name typed, and OK clicked once it takes a click.

#include "app/hxIAutoPlayStrategy.h"

class hxCWindow;

class hxCAutoPlayNewPlayerStrategy : public hxIAutoPlayStrategy {
  public:
    static constexpr const char* kWindowName = "NewPlayerMenuWindow";
    static constexpr const char* kFieldName = "NewPlayerTextField";
    static constexpr const char* kOkName = "NewPlayerOkButton";
    std::string GetScreenName(hxCAutoPlayContext& context) override { return "new player"; }
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

  private:
    const hxCWindow* clicked = nullptr;   // the dialog whose name field was clicked
    const hxCWindow* typedInto = nullptr; // the dialog the name was typed into
};
