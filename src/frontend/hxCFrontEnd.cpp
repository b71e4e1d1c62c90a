/*
 * Static wrappers over the GUI services for opening, finding and closing windows, plus a filler
 * for localised texts.
 */
#include "frontend/hxCFrontEnd.h"

#include "gui/hxCWindow.h"
#include "gui/hxGuiServices.h"
#include "gui/hxWindowSteps.h"

hxCWindow* hxCFrontEnd::OpenModal(const std::string& layout, hxCWindow* parent) {
    return hxOpenModalLayout(layout, parent);
}

hxCWindow* hxCFrontEnd::OpenMainMenu() {
    return OpenModal(kMainMenuLayout, nullptr);
}

void hxCFrontEnd::OpenQuitConfirmation() {
    // An open window of that name means nothing is opened, so repeated requests do not stack a
    // second quit window.
    if (FindWindowNamed(kQuitWindow) != nullptr)
        return;
    if (hxCWindow* quit = OpenModal(kQuitLayout, nullptr))
        quit->SetOverlay(true);
}

void hxCFrontEnd::CloseWindowNamed(const std::string& name) {
    hxCloseWindowNamed(name);
}

hxCWindow* hxCFrontEnd::FindWindowNamed(const std::string& name) {
    return hxFindWindowNamed(name);
}

std::string hxCFrontEnd::FormatLocalised(const std::string& key, const std::string& value) {
    std::string text = hxGuiLocalise(key);
    const std::string marker = "%s";
    // The search resumes after the inserted value, so a value that itself holds "%s" is not
    // replaced again. "Hi %s" with "Ann" gives "Hi Ann".
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}
