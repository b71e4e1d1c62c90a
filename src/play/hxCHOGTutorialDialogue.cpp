/*
 * Wires the dialogue's quit button to an action that asks the dialogue's manager to quit; with no
 * manager set, the click does nothing.
 */
#include "play/hxCHOGTutorialDialogue.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "play/hxCTutorialManager.h"

uint32_t hxCHOGTutorialDialogue::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGTutorialDialogue::Setup() {
    hxCWindowManager* windows = hxGetWindowManager();
    // The button is looked up among the window manager's named windows first, then among this
    // dialogue's own children.
    hxCWindow* found = windows != nullptr ? windows->FindWindowNamed(kQuitButton) : nullptr;
    if (found == nullptr)
        found = FindByName(kQuitButton);
    if (auto* button = dynamic_cast<hxCButton*>(found))
        button->SetAction(&quitAction);
}

void hxCHOGTutorialDialogue::fncQuitTuorial::Invoke() {
    if (dialogue.manager != nullptr)
        dialogue.manager->Quit();
}
