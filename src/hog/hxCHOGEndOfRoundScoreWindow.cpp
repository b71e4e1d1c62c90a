/*
 * Holds the title's one registered constructor in a function-local slot and moves round totals
 * into the current player's "score" value. The destructor and CreditRoundScore each add a total
 * and then zero it, so a total is counted only once, whichever path reaches it first.
 */
#include "hog/hxCHOGEndOfRoundScoreWindow.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
std::unique_ptr<hxCHOGEndOfRoundScoreWindow::Constructor>& ConstructorSlot() {
    static std::unique_ptr<hxCHOGEndOfRoundScoreWindow::Constructor> slot;
    return slot;
}
} // namespace

void hxCHOGEndOfRoundScoreWindow::RegisterConstructor(std::unique_ptr<Constructor> constructor) {
    ConstructorSlot() = std::move(constructor);
}

hxCHOGEndOfRoundScoreWindow::Constructor* hxCHOGEndOfRoundScoreWindow::GetConstructor() {
    return ConstructorSlot().get();
}

hxCHOGEndOfRoundScoreWindow::~hxCHOGEndOfRoundScoreWindow() {
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->SetInputBlocked(false);
    // A total already handed over by CreditRoundScore is 0 by now and is not added again.
    if (values[kTotal] != 0)
        AddToOverallScore(values[kTotal]);
    values[kTotal] = 0;
}

hxCDataFile* hxCHOGEndOfRoundScoreWindow::GetPlayerSettings() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    return settings != nullptr ? settings->GetPlayerFile() : nullptr;
}

int hxCHOGEndOfRoundScoreWindow::GetOverallScore() {
    hxCDataFile* settings = GetPlayerSettings();
    return settings != nullptr ? settings->GetInt(kScoreKey) : 0;
}

void hxCHOGEndOfRoundScoreWindow::AddToOverallScore(int points) {
    // With no current player the points are dropped; otherwise, for example, a stored 120 plus 35
    // becomes 155.
    if (hxCDataFile* settings = GetPlayerSettings())
        settings->SetInt(kScoreKey, settings->GetInt(kScoreKey) + points);
}

void hxCHOGEndOfRoundScoreWindow::CreditRoundScore() {
    Constructor* constructor = GetConstructor();
    if (constructor == nullptr)
        return;
    hxCWindowManager* windows = hxGetWindowManager();
    // An open window's total is moved and zeroed, so closing that window later adds nothing more.
    if (auto* open = dynamic_cast<hxCHOGEndOfRoundScoreWindow*>(
            windows != nullptr ? windows->FindWindowNamed(kWindowName) : nullptr)) {
        AddToOverallScore(open->values[kTotal]);
        open->values[kTotal] = 0;
        return;
    }
    // The unseen window is credited and zeroed before it is destroyed at the end of this block, so
    // its destructor only clears the input block.
    std::unique_ptr<hxCHOGEndOfRoundScoreWindow> unseen(constructor->Create());
    if (!unseen)
        return;
    unseen->InitValues();
    unseen->CalculateValues();
    AddToOverallScore(unseen->values[kTotal]);
    unseen->values[kTotal] = 0;
}
