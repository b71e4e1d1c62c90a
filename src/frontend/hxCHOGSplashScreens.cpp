/*
 * Steps through the splash pictures. Setup counts the numbered buttons and attaches one shared
 * click action to them. Update runs the clock, and Advance, reached from the timer or a click,
 * uncovers the next picture or finally opens the main menu.
 */
#include "frontend/hxCHOGSplashScreens.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxDiagnostics.h"

namespace {
// Builds a button name from the format; for example, 3 gives SplashScreen3.
std::string ButtonName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, hxCHOGSplashScreens::kButtonFormat, number);
    return name;
}
} // namespace

hxCHOGSplashScreens::hxCHOGSplashScreens() = default;

uint32_t hxCHOGSplashScreens::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGSplashScreens::Setup() {
    int last = 0;
    // Counting stops at the first missing number: with buttons 1, 2 and 4, last is 2 and button 4
    // never gets the action.
    for (int number = 1;; ++number) {
        auto* button = dynamic_cast<hxCButton*>(FindByName(ButtonName(number)));
        if (button == nullptr)
            break;
        button->SetAction(&clickAction);
        button->SetPressDuration(1); // a click needs no animation
        last = number;
    }
    if (last == 0)
        hxReport("Layout %s: %s has no button \"%s\"; the main menu follows at once\n", layoutFile.c_str(),
                 kClassName, ButtonName(1).c_str());
    // For example, three pictures give a screenCount of 4.
    screenCount = last + 1;
    current = 1;
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCHOGScreenFade* fade = windows->GetScreenFade())
            fade->FadeToClear();
}

void hxCHOGSplashScreens::Update(int elapsedMs) {
    if (hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kQuitWindow) == nullptr) {
        timerMs -= elapsedMs;
        if (timerMs < 1)
            Advance();
    }
    hxCWindow::Update(elapsedMs);
}

void hxCHOGSplashScreens::Advance() {
    if (IsCloseRequested())
        return; // the last picture was shown already; the menu is on its way
    // With screenCount 4, current 1 and 2 step on and at 3 the main menu opens. Without a window
    // manager nothing happens, and the timer, still below 1, calls Advance again on the next
    // update.
    if (current + 1 >= screenCount) {
        hxCWindowManager* windows = hxGetWindowManager();
        if (windows != nullptr) {
            hxCFrontEnd::OpenMainMenu();
            windows->RequestClose(this, false); // may delete this window: nothing follows
        }
        return;
    }
    // A disabled button shows no image, which uncovers the picture beneath it.
    if (auto* button = dynamic_cast<hxCButton*>(FindByName(ButtonName(current))))
        button->SetEnabled(false);
    ++current;
    timerMs = kPictureTimeMs;
}

void hxCHOGSplashScreens::fncClickAction::Invoke() {
    if (auto* splash =
            dynamic_cast<hxCHOGSplashScreens*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kSplashWindow)))
        splash->Advance();
}
