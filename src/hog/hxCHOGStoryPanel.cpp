/*
 * Wires the story panel's done button to an action that closes the window by its name.
 */
#include "hog/hxCHOGStoryPanel.h"

#include "gui/hxCButton.h"
#include "gui/hxIWindowElement.h"
#include "gui/hxWindowSteps.h"

uint32_t hxCHOGStoryPanel::GetTypeId() const {
    // Hashed once from the class name.
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGStoryPanel::Setup() {
    if (auto* button = FindElement<hxCButton>(kDoneButton, "Button", true))
        button->SetAction(&doneAction);
}

void hxCHOGStoryPanel::fncStoryDoneAction::Invoke() {
    hxCloseWindowNamed(kWindowName);
}
