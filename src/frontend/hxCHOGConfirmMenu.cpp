/*
 * Provides ConfigureConfirm, which fills in the open yes/no dialog by window name. The title and
 * message go unchanged into its two text boxes, and the given actions are attached to its Yes and
 * No buttons. An element that is missing or of another type is skipped, so a call with no
 * confirmation open changes nothing.
 */
#include "frontend/hxCHOGConfirmMenu.h"

#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxIWindowElement.h"

hxCHOGConfirmMenu::hxCHOGConfirmMenu() = default;

uint32_t hxCHOGConfirmMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGConfirmMenu::ConfigureConfirm(const std::string& title, const std::string& message,
                                         fncButtonAction* yes, fncButtonAction* no) {
    if (auto* box = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("ConfirmMenuTitle")))
        box->SetRawText(title);
    if (auto* box = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("ConfirmMenuMessage")))
        box->SetRawText(message);
    if (auto* button = dynamic_cast<hxCButton*>(hxCFrontEnd::FindWindowNamed("ConfirmYesButton")))
        button->SetAction(yes);
    if (auto* button = dynamic_cast<hxCButton*>(hxCFrontEnd::FindWindowNamed("ConfirmNoButton")))
        button->SetAction(no);
}
