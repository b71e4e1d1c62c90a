#include "frontend/hxCFrontEnd.h"

#include "app/hxCoreRegistry.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"

hxCWindow* hxCFrontEnd::OpenModal(const std::string& layout, hxCWindow* parent) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return nullptr;
    return windows->OpenLayout(layout, true, parent != nullptr ? parent : windows->GetRootWindow());
}

hxCWindow* hxCFrontEnd::OpenMainMenu() {
    return OpenModal(kMainMenuLayout, nullptr);
}

void hxCFrontEnd::OpenQuitConfirmation() {
    if (FindWindowNamed(kQuitWindow) != nullptr)
        return;
    if (hxCWindow* quit = OpenModal(kQuitLayout, nullptr))
        quit->SetOverlay(true);
}

void hxCFrontEnd::CloseWindowNamed(const std::string& name) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    if (hxCWindow* window = windows->FindWindowNamed(name))
        windows->RequestClose(window, false);
}

hxCWindow* hxCFrontEnd::FindWindowNamed(const std::string& name) {
    hxCWindowManager* windows = hxGetWindowManager();
    return windows != nullptr ? windows->FindWindowNamed(name) : nullptr;
}

std::string hxCFrontEnd::FormatLocalised(const std::string& key, const std::string& value) {
    std::string text = hxGuiLocalise(key);
    const std::string marker = "%s";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}
