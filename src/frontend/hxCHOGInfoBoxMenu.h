#pragma once
// The one-button message dialog ("hxCHOGInfoBoxMenu", window "InfoBoxWindow"): a taken player name, a
// damaged save. Its opener fills it in with ConfigureInfoBox. OK closes it and brings the main menu up when
// none is open.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGInfoBoxMenu : public hxIHOGMenu {
  public:
    hxCHOGInfoBoxMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Shows title and message (already localised) in the open info box, unchanged.
    static void ConfigureInfoBox(const std::string& title, const std::string& message);

    struct fncInfoBoxOkAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGInfoBoxMenu";

  private:
    fncInfoBoxOkAction okAction;
};
