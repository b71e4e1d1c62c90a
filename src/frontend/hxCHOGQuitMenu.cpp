#include "frontend/hxCHOGQuitMenu.h"

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCCursorSwitch.h"
#include "play/hxCHOGGameLevel.h"

namespace {
void SetLevelPaused(bool paused) {
    if (auto* level =
            dynamic_cast<hxCHOGGameLevel*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kGameLevelWindow)))
        level->SetPaused(paused);
}
} // namespace

hxCHOGQuitMenu::hxCHOGQuitMenu() {
    SetLevelPaused(true);
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->SetInputBlocked(false);
}

hxCHOGQuitMenu::~hxCHOGQuitMenu() {
    // The block is not put back: whatever held it (a press animation, a save) has lifted it meanwhile or
    // lifts it when it ends, and a block restored after that would never be lifted.
    SetLevelPaused(false);
}

uint32_t hxCHOGQuitMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGQuitMenu::Setup() {
    if (auto* yes = FindElement<hxCButton>("QuitConfirmYesButton", "Button", true))
        yes->SetAction(&yesAction);
    if (auto* no = FindElement<hxCButton>("QuitConfirmNoButton", "Button", true))
        no->SetAction(&noAction);
}

void hxCHOGQuitMenu::fncQuitConfirmAction::Invoke() {
    if (confirm) {
        hxCHOGCore::Get().quit = true;
        hxCCursorSwitch::SetCustomCursor(false); // the system pointer while the game goes
    } else {
        hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kQuitWindow);
    }
}
