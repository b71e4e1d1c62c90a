/*
 * Makes the auto-player leave a named window by clicking the first listed button that is ready.
 * The window lookup and the readiness checks both come from hxCAutoPlayContext.
 */
#include "app/hxCAutoPlayButtonStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "gui/hxCButton.h"

hxCAutoPlayButtonStrategy::hxCAutoPlayButtonStrategy(std::string screenName, std::string windowName,
                                                     std::vector<std::string> buttons)
    : screenName(std::move(screenName)), windowName(std::move(windowName)), buttons(std::move(buttons)) {}

// The window counts as in front only while the context finds it not closing and not pending in the
// window manager.
bool hxCAutoPlayButtonStrategy::IsInFront(hxCAutoPlayContext& context) {
    return context.FindWindow(windowName) != nullptr;
}

// Returns false when no listed button is ready, and also when the window is gone, since
// FindReadyButton returns null for a null window. After one click it stops, so each call queues at
// most one click.
bool hxCAutoPlayButtonStrategy::Play(hxCAutoPlayContext& context) {
    hxCWindow* window = context.FindWindow(windowName);
    for (const std::string& name : buttons) {
        if (hxCButton* button = context.FindReadyButton(window, name)) {
            context.Click(screenName, name, button->GetPosition());
            return true;
        }
    }
    return false;
}
