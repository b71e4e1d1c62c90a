#include "hog/hxCHOGJournal.h"

#include <cstdio>

#include "app/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxDiagnostics.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

uint32_t hxCHOGJournal::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

hxCUserSettings* hxCHOGJournal::GetSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    return profiles != nullptr ? profiles->GetUserSettings() : nullptr;
}

std::string hxCHOGJournal::LayoutFor(int entry, bool (*exists)(const std::string& path)) {
    const std::string own = "gui/layouts/journal/entry" + std::to_string(entry) + ".txt";
    return exists(own) ? own : kSharedLayout;
}

std::string hxCHOGJournal::PictureFor(int entry) {
    return "gui/graphics/journal/entry" + std::to_string(entry) + ".png";
}

bool hxCHOGJournal::OpenJournal() {
    hxCUserSettings* settings = GetSettings();
    hxCWindowManager* windows = hxGetWindowManager();
    if (settings == nullptr || windows == nullptr)
        return false;
    const std::vector<int>& entries = settings->GetJournalEntries();
    const int page = settings->GetJournalPage();
    // A page outside the entries has nothing to show.
    if (page < 0 || page >= static_cast<int>(entries.size())) {
        hxReport("Journal: page %d lies outside the %zu unlocked entries; the journal stays closed\n", page,
                 entries.size());
        return false;
    }
    const int entry = entries[static_cast<size_t>(page)];
    const std::string layout = LayoutFor(
        entry, [](const std::string& path) { return hxGetWindowManager()->LayoutFileExists(path); });
    auto* journal = dynamic_cast<hxCHOGJournal*>(windows->OpenLayout(layout, true, windows->GetRootWindow()));
    if (journal == nullptr) {
        hxReport("Layout %s: its window must be a hxCHOGJournal named \"%s\"\n", layout.c_str(), kWindowName);
        return false;
    }
    std::printf("Journal: page %d, entry %d\n", page, entry);
    return true;
}

void hxCHOGJournal::Setup() {
    hxCUserSettings* settings = GetSettings();
    const int page = settings != nullptr ? settings->GetJournalPage() : 0;
    const int count = settings != nullptr ? static_cast<int>(settings->GetJournalEntries().size()) : 0;
    if (auto* button = FindElement<hxCButton>(kPrevButton, "Button", true)) {
        button->SetAction(&previousAction);
        button->SetEnabled(page != 0);
    }
    if (auto* button = FindElement<hxCButton>(kNextButton, "Button", true)) {
        button->SetAction(&nextAction);
        button->SetEnabled(page + 1 < count);
    }
    if (auto* button = FindElement<hxCButton>(kExitButton, "Button", true))
        button->SetAction(&exitAction);
    if (page >= 0 && page < count)
        if (auto* overlay = FindElement<hxCPanel>(kOverlay, "Panel", true))
            overlay->ReplaceImage(PictureFor(settings->GetJournalEntries()[static_cast<size_t>(page)]));
    // Task marks lie above the page's picture (drawn in the order they join the scene); each shows once its
    // task is done.
    for (const char* under : {kBackground, kOverlay})
        if (hxCWindow* panel = FindByName(under))
            panel->AddToScene();
    for (const auto& child : GetChildren()) {
        auto* panel = dynamic_cast<hxCPanel*>(child.get());
        if (panel == nullptr || panel->GetName() == kBackground || panel->GetName() == kOverlay)
            continue;
        panel->RemoveFromScene();
        panel->AddToScene();
        panel->SetBackingVisible(settings != nullptr && settings->HasJournalTask(panel->GetName()));
    }
}

void hxCHOGJournal::fncPageChangeAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
    hxCUserSettings* settings = GetSettings();
    if (settings == nullptr)
        return;
    settings->SetJournalPage(settings->GetJournalPage() + step);
    if (hxCDataFile* file = settings->GetPlayerFile())
        file->SetInt(hxUserSettingsKeys::kJournalPage, settings->GetJournalPage());
    OpenJournal();
}

void hxCHOGJournal::fncExitAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(kWindowName);
}
