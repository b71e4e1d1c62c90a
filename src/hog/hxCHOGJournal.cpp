/*
 * Opens the journal as a fresh window for each page and wires that page's buttons, picture and
 * task marks. OpenJournal reads the player's unlocked entries and journal page from the user
 * settings, picks the entry's layout and opens it under the root window. Setup wires the arrows,
 * the picture and the task marks from the same page and entry count. The page-change action closes
 * the current window, stores the moved page through StorePage and reopens the journal, so the page
 * in the settings is the only state carried between windows.
 */
#include "hog/hxCHOGJournal.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCPanel.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "gui/hxWindowSteps.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxISprite.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

// The type id is hashed once from the class name and kept in a function-local static.
uint32_t hxCHOGJournal::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

// Null when there is no profile manager; callers treat that as no player.
hxCUserSettings* hxCHOGJournal::GetSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    return profiles != nullptr ? profiles->GetUserSettings() : nullptr;
}

// The file test comes from the caller. Entry 7 gives "gui/layouts/journal/entry7.txt" when the
// test accepts that path, and the shared layout otherwise.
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
    // The page indexes the unlocked entries, and the entry is the number stored there: page 0 with
    // entries {4, 9} shows entry 4.
    const int entry = entries[static_cast<size_t>(page)];
    const std::string layout = LayoutFor(
        entry, [](const std::string& path) { return hxGetWindowManager()->LayoutFileExists(path); });
    // A failed open, or a layout whose window is not a hxCHOGJournal, gives null from the cast,
    // and the open is reported as failed.
    auto* journal = dynamic_cast<hxCHOGJournal*>(windows->OpenLayout(layout, true, windows->GetRootWindow()));
    if (journal == nullptr) {
        hxReport("Layout %s: its window must be a hxCHOGJournal named \"%s\"\n", layout.c_str(), kWindowName);
        return false;
    }
    std::printf("Journal: page %d, entry %d\n", page, entry);
    return true;
}

bool hxCHOGJournal::OpenJournalAtEntry(int entry) {
    if (hxCUserSettings* settings = GetSettings()) {
        const std::vector<int>& entries = settings->GetJournalEntries();
        auto found = std::find(entries.begin(), entries.end(), entry);
        // The stored page is the entry's position among the unlocked entries. An entry that is not
        // unlocked leaves the stored page unchanged.
        if (found != entries.end())
            StorePage(*settings, static_cast<int>(found - entries.begin()));
    }
    // This runs even without settings; OpenJournal then returns false by itself.
    return OpenJournal();
}

void hxCHOGJournal::StorePage(hxCUserSettings& settings, int page) {
    // The page is set in memory and, when there is a player file, also written under kJournalPage.
    // No range check is made here; OpenJournal makes it.
    settings.SetJournalPage(page);
    if (hxCDataFile* file = settings.GetPlayerFile())
        file->SetInt(hxUserSettingsKeys::kJournalPage, page);
}

void hxCHOGJournal::Setup() {
    hxCUserSettings* settings = GetSettings();
    // Without settings the page and the count are both 0, so both arrows are disabled and no
    // picture is set.
    const int page = settings != nullptr ? settings->GetJournalPage() : 0;
    const int count = settings != nullptr ? static_cast<int>(settings->GetJournalEntries().size()) : 0;
    if (auto* button = FindElement<hxCButton>(kPrevButton, "Button", true)) {
        button->SetAction(&previousAction);
        button->SetEnabled(page != 0);
    }
    if (auto* button = FindElement<hxCButton>(kNextButton, "Button", true)) {
        button->SetAction(&nextAction);
        // The next arrow is off on the last page: page 2 of 3 entries gives 2 + 1 < 3, which is
        // false.
        button->SetEnabled(page + 1 < count);
    }
    if (auto* button = FindElement<hxCButton>(kExitButton, "Button", true))
        button->SetAction(&exitAction);
    auto* overlay = FindElement<hxCPanel>(kOverlay, "Panel", true);
    // The range check guards the lookup. Settings cannot be null here, because count is positive
    // only when settings exist.
    if (overlay != nullptr && page >= 0 && page < count)
        overlay->ReplaceImage(PictureFor(settings->GetJournalEntries()[static_cast<size_t>(page)]));
    // Task marks lie above the page's picture. A page being opened is drawn in the order of its layout once
    // it joins the scene; on a page already shown the new picture went on top, so the marks go back over it.
    const bool shown = overlay != nullptr && overlay->GetSprite() && overlay->GetSprite()->IsInScene();
    // Every panel child other than the background and the overlay is treated as a task mark named
    // after its task.
    for (const auto& child : GetChildren()) {
        auto* panel = dynamic_cast<hxCPanel*>(child.get());
        if (panel == nullptr || panel->GetName() == kBackground || panel->GetName() == kOverlay)
            continue;
        if (shown) {
            panel->RemoveFromScene();
            panel->AddToScene();
        }
        // Without settings every backing is hidden.
        panel->SetBackingVisible(settings != nullptr && settings->HasJournalTask(panel->GetName()));
    }
}

void hxCHOGJournal::fncPageChangeAction::Invoke() {
    // The action belongs to the journal, which closing destroys: keep what it needs first.
    const int pageStep = step;
    hxCloseWindowNamed(kWindowName);
    hxCUserSettings* settings = GetSettings();
    if (settings == nullptr)
        return;
    // The step is added to the stored page without a bound. The arrows are disabled at the ends,
    // and OpenJournal refuses any page outside the entries.
    StorePage(*settings, settings->GetJournalPage() + pageStep);
    OpenJournal();
}

void hxCHOGJournal::fncExitAction::Invoke() {
    // The settings are left untouched, so the next open returns to the same page.
    hxCloseWindowNamed(kWindowName);
}
