/*
 * An end-screen menu with one button. Setup binds the button to the member action endAction, which
 * sends the game to the high-score scene.
 */
#include "title/CEndScreenGUI.h"

#include "gui/hxCButton.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"

uint32_t CEndScreenGUI::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void CEndScreenGUI::Setup() {
    if (auto* button = FindElement<hxCButton>(kButtonName, "Button", true))
        button->SetAction(&endAction);
}

void CEndScreenGUI::fncPauseContinueAction::Invoke() {
    hxCHOGCore::Get().GoToScene(kHighScoreScreen);
}
