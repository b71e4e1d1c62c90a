#include "frontend/hxCHOGInfoBoxMenu.h"

#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxIWindowElement.h"

hxCHOGInfoBoxMenu::hxCHOGInfoBoxMenu() = default;

uint32_t hxCHOGInfoBoxMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGInfoBoxMenu::Setup() {
    if (auto* button = FindElement<hxCButton>("InfoBoxButton", "Button", true))
        button->SetAction(&okAction);
    // Checked here so that a layout without them is reported once, when it opens.
    FindElement<hxCTextBox>("InfoBoxTitle", "TextBox", true);
    FindElement<hxCTextBox>("InfoBoxMessage", "TextBox", true);
}

void hxCHOGInfoBoxMenu::ConfigureInfoBox(const std::string& title, const std::string& message) {
    if (auto* box = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("InfoBoxTitle")))
        box->SetRawText(title);
    if (auto* box = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("InfoBoxMessage")))
        box->SetRawText(message);
}

void hxCHOGInfoBoxMenu::fncInfoBoxOkAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kInfoBoxWindow);
    if (hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow) == nullptr)
        hxCFrontEnd::OpenMainMenu();
}
