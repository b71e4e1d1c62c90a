/*
 * Fills the high-score window once, in Setup. First the table is made to hold scores, using the
 * global values and app settings when a profile manager exists. Then each of the table's
 * kEntryCount entries is written into its numbered name and score boxes, and the close button gets
 * its action. Later changes to the table are not reflected until Setup runs again.
 */
#include "frontend/hxCHOGHighScoresMenu.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "profile/hxCHighScoreTable.h"
#include "profile/hxCProfileManager.h"

namespace {
// Formats one int into a name or a text: ("HighScoresName%d", 2) gives "HighScoresName2", and
// ("%d", 1500) gives "1500".
std::string Numbered(const char* format, int number) {
    char text[40];
    std::snprintf(text, sizeof text, format, number);
    return text;
}
} // namespace

hxCHOGHighScoresMenu::hxCHOGHighScoresMenu() = default;

uint32_t hxCHOGHighScoresMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGHighScoresMenu::Setup() {
    hxCHighScoreTable& table = hxCHighScoreTable::Get();
    // Without a profile manager the table is shown as it stands.
    if (hxCProfileManager* profiles = hxGetProfileManager())
        table.EnsureHighScores(profiles->GetGlobalValues(), hxCHOGCore::Get().GetAppSettings());
    if (auto* close = FindElement<hxCButton>("HighScoresCloseButton", "Button", true))
        close->SetAction(&closeAction);
    for (int i = 0; i < hxCHighScoreTable::kEntryCount; ++i) {
        const hxCHighScoreTable::Entry& entry = table.GetEntry(i);
        if (auto* name = FindElement<hxCTextBox>(Numbered(kNameFormat, i), "TextBox", true))
            name->SetRawText(entry.name);
        if (auto* score = FindElement<hxCTextBox>(Numbered(kScoreFormat, i), "TextBox", true))
            score->SetRawText(Numbered("%d", entry.score));
    }
}

void hxCHOGHighScoresMenu::fncHighScoresCloseAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kHighScoresWindow);
}
