#pragma once
// The credits ("hxCHOGCreditsMenu", window "CreditsScreenWindow"), opened from the options: the texts
// "CreditsText0", "CreditsText1", ... (numbered from 0 without gaps); a text that begins with "[" is a
// heading, shown without its brackets in yellow. Done returns to the options.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGCreditsMenu : public hxIHOGMenu {
  public:
    hxCHOGCreditsMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // A credits text as shown: a leading "[" and the first "]" after it removed; heading says it was one.
    static std::string HeadingText(const std::string& text, bool& heading);

    struct fncCreditsDoneAction : fncButtonAction {
        void Invoke() override;
    };

    // the data contract
    static constexpr const char* kClassName = "hxCHOGCreditsMenu";
    static constexpr const char* kWindowName = "CreditsScreenWindow";
    static constexpr const char* kDoneButtonName = "CreditsScreenDoneButton";
    static constexpr const char* kTextNameFormat = "CreditsText%d";

  private:
    fncCreditsDoneAction doneAction;
};
