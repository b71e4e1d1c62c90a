#pragma once
// The yes/no confirmation ("hxCHOGConfirmMenu", window "ConfirmMenuWindow"). It has no behaviour of its
// own: whoever opens it fills in its texts and attaches its two actions with ConfigureConfirm, usually in
// the opener's next update.

#include <cstdint>
#include <string>

#include "gui/hxIHOGMenu.h"

struct fncButtonAction;

class hxCHOGConfirmMenu : public hxIHOGMenu {
  public:
    hxCHOGConfirmMenu();

    // menu
    void Setup() override {}
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Shows title and message (already localised) unchanged and attaches the two actions (not owned) to
    // "ConfirmYesButton" and "ConfirmNoButton" of the open confirmation.
    static void ConfigureConfirm(const std::string& title, const std::string& message, fncButtonAction* yes,
                                 fncButtonAction* no);

    static constexpr const char* kClassName = "hxCHOGConfirmMenu";
};
