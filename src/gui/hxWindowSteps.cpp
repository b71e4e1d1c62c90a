/*
 * Fetches the window manager on each call and forwards opening, closing and finding windows by
 * name to it; without a manager every step does nothing.
 */
#include "gui/hxWindowSteps.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"

hxCWindow* hxOpenModalLayout(const std::string& layout, hxCWindow* parent) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return nullptr;
    // The true argument opens the layout modally; a null parent falls back to the manager's root
    // window.
    return windows->OpenLayout(layout, true, parent != nullptr ? parent : windows->GetRootWindow());
}

void hxCloseWindowNamed(const std::string& name) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    if (hxCWindow* window = windows->FindWindowNamed(name))
        windows->RequestClose(window, false);
}

hxCWindow* hxFindWindowNamed(const std::string& name) {
    hxCWindowManager* windows = hxGetWindowManager();
    return windows != nullptr ? windows->FindWindowNamed(name) : nullptr;
}
