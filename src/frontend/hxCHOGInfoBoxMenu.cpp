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
    auto* titleBox = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("InfoBoxTitle"));
    auto* messageBox = dynamic_cast<hxCTextBox*>(hxCFrontEnd::FindWindowNamed("InfoBoxMessage"));
    if (titleBox != nullptr)
        titleBox->SetRawText(title);
    if (messageBox != nullptr)
        messageBox->SetRawText(message);
    // Without a title the message moves up into the title's place, halfway between the two, so that no
    // empty band stays above it. Done once: the title box is hidden from then on.
    if (title.empty() && titleBox != nullptr && titleBox->IsShown()) {
        titleBox->SetShown(false);
        if (messageBox != nullptr) {
            const hxSPoint at = messageBox->GetPosition();
            messageBox->MoveTo({at.x, (at.y + titleBox->GetPosition().y) / 2});
        }
    }
}

void hxCHOGInfoBoxMenu::fncInfoBoxOkAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kInfoBoxWindow);
    // A message shown over a level being played (a save that failed) closes back into the level.
    if (hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow) == nullptr &&
        hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow) == nullptr)
        hxCFrontEnd::OpenMainMenu();
}
