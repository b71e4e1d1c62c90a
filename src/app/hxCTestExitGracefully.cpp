/*
 * An unattended run that, on every update, waits until the main menu window exists and no screen
 * fade is active, then sets the HOG core's quit flag and switches the software cursor off.
 */
#include "app/hxCTestExitGracefully.h"

#include <cstdio>

#include "app/hxCTestLogicFactory.h"
#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxDiagnostics.h"

void hxCTestExitGracefully::Update(uint32_t) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    hxCHOGScreenFade* fade = windows->GetScreenFade();
    if ((fade != nullptr && fade->IsActive()) ||
        windows->FindWindowNamed(hxCFrontEnd::kMainMenuWindow) == nullptr)
        return;
    // The report appears only on the first update that sets quit.
    if (!hxCHOGCore::Get().quit)
        hxReport("Automated test: the main menu is reached; quitting\n");
    hxCHOGCore::Get().quit = true;
    SwitchOffSoftwareCursor();
}
