#include "app/hxEngineCallbacks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/hxCCursorManager.h"
#include "app/hxCGame.h"
#include "app/hxSessionMetrics.h"
#include "app/hxTitle.h"
#include "app/hxUpdateTimerRT.h"
#include "core/hxCoreRegistry.h"
#include "engine/TSettings.h"
#include "engine/TStringTable.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGOptionsMenu.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCPublisherNULL.h"
#include "platform/hxIPlatform.h"
#include "profile/hxCProfileManager.h"

const char* const kEncryptionKeyVariable = "FERNWOOD_ENCRYPTION_KEY";

namespace {
const char* const kDefaultEncryptionKey = "tgwqlzrnBXJD";

std::unique_ptr<hxUpdateTimerRT>& UpdateTask() {
    static std::unique_ptr<hxUpdateTimerRT> task;
    return task;
}
} // namespace

void ApplyEngineSettings() {
    const char* key = std::getenv(kEncryptionKeyVariable);
    RT50::SetSetting("gamename", "orchard2Project");
    RT50::SetSetting("publisher", "quillstone");
    RT50::SetSetting("encryptionkey", key != nullptr ? key : kDefaultEncryptionKey);
    RT50::SetSetting("rtgamehandle", "Fernwood Skeleton Application");
    const char* modes[] = {"lazy_river_easy", "lazy_river_medium", "lazy_river_difficult"};
    for (int number = 1; number <= 3; ++number)
        RT50::SetSetting("rtgamemodename" + std::to_string(number), modes[number - 1]);
    const char* medals[] = {"fernwood_medal1", "fernwood_medal2"};
    for (int number = 1; number <= 2; ++number)
        RT50::SetSetting("rtgamemedalname" + std::to_string(number), medals[number - 1]);
}

RT50::TCallbacks MakeEngineCallbacks() {
    RT50::TCallbacks callbacks;
    callbacks.init = OnEngineInit;
    callbacks.event = OnEngineEvent;
    callbacks.frame = OnEngineFrame;
    callbacks.frameMove = OnEngineFrameMove;
    callbacks.shutdown = OnEngineShutdown;
    callbacks.sessionEnd = OnEngineSessionEnd;
    return callbacks;
}

bool OnEngineInit() {
    hxCCoreRegistry& core = hxGetCore();
    RT50::SetSetting("windowtitle", RT50::GetStringTable().GetText("windowtitle"));
    StartSessionMetrics();
    core.publisher.Set(new hxCPublisherNULL());
    hxGetPublisher()->OnPublisherStartup();
    core.audioManager.Set(new hxCAudioManagerRT());

    core.profileManager.Set(new hxCProfileManager(
        [](const std::string& playerFileName) { return hxCreateTitleUserSettings(playerFileName); }));

    bool fullScreen = true;
    bool wideScreen = true;
    if (hxGetProfileManager()->GetLastProfile() != -1) {
        fullScreen = hxGetPresentationSettings().fullScreen;
        wideScreen = hxGetPresentationSettings().wideScreen;
    }
    wideScreen = wideScreen && hxGetPlatform()->IsWideScreenAvailable();
    hxGetPlatform()->RequestScreenMode(wideScreen, fullScreen);
    hxGetPlatform()->ApplyScreenMode(0);

    UpdateTask() = std::make_unique<hxUpdateTimerRT>(
        RT50::GetMilliseconds, [](uint32_t elapsed) { hxGetGame()->Update(elapsed); },
        [] { return hxCHOGCore::Get().quit; });
    RT50::AddTask(UpdateTask().get());

    if (core.game.Get() == nullptr)
        core.game.Set(hxCreateTitleGame().release());
    hxGetGame()->CreateUserSettings();
    hxGetGame()->Initialise();
    return true;
}

bool OnEngineEvent(const RT50::TEvent& event) {
    // The event's point was measured in the window as it was when the event happened: it is converted
    // before a screen mode requested since the last event changes the window (a click on Done right after
    // unticking wide screen must land on Done).
    hxSPoint point{event.x, event.y};
    hxGetPlatform()->WindowToScreen(point);
    hxGetPlatform()->ApplyScreenMode(0);
    // Closing the window asks first; a second close while the question is open changes nothing.
    if (event.kind == 0 && hxGetWindowManager() != nullptr)
        hxCFrontEnd::OpenQuitConfirmation();
    // Pointer events go down the window tree (the window manager drops them while input is blocked or the
    // screen fade runs); keys wait in the key input handler for the next update.
    hxCKeyInputHandler* keys = hxGetKeyInputHandler();
    hxCPadPointer* pad = hxGetGame() != nullptr ? hxGetGame()->GetPadPointer() : nullptr;
    switch (event.kind) {
    case 1:
    case 3:
        hxCGame::DispatchPointer(event.kind, point);
        break;
    case 4:
        if (pad != nullptr)
            pad->OnPointerMoved(point);
        hxCGame::DispatchPointer(event.kind, point);
        break;
    case 5:
        if (hxGetGame() != nullptr && hxGetGame()->GetCursorManager() != nullptr)
            hxGetGame()->GetCursorManager()->OnPointerLeft();
        break;
    case 7:
        // Alt+Enter switches between full screen and a window at any time; no window sees the key.
        if (event.value == (RT50::kKeyReturn | RT50::kKeyAltModifier)) {
            hxCHOGOptionsMenu::ToggleFullScreenByKey();
            break;
        }
        if (keys != nullptr)
            keys->SetPendingKey(event.value);
        break;
    case 9:
        if (keys != nullptr)
            keys->SetPendingCharacter(event.value);
        break;
    case 8:
        // Let go of an arrow key or Enter (a pad's d-pad or A): the pad's pointer stops or releases.
        if (pad != nullptr)
            pad->OnKeyUp(event.value & 0xFF);
        break;
    case 13:
        // A pad's stick: its axes, not a point.
        if (pad != nullptr)
            pad->OnStick(event.x, event.y);
        break;
    default:
        break;
    }
    return true;
}

void OnEngineFrame() {
    RT50::RunWindowPass();
    const uint32_t lastElapsed = UpdateTask() ? UpdateTask()->GetLastElapsed() : 0;
    if (lastElapsed != 0)
        RT50::AdvanceWindows(static_cast<float>(lastElapsed) / 1000.0f);
    // A screen mode asked for in this update (the options' wide-screen box) is applied before the frame is
    // drawn, not only at the next input event: the player then sees, and clicks, the new arrangement.
    hxGetPlatform()->ApplyScreenMode(0);
    RT50::BeginDraw();
    RT50::Begin2D();
    if (hxGetGame() != nullptr)
        hxGetGame()->Draw();
    RT50::End2D();
    RT50::EndDraw();
}

void OnEngineFrameMove(float elapsedSeconds) {}

void OnEngineShutdown() {
    hxCCoreRegistry& core = hxGetCore();
    if (hxGetGame() != nullptr)
        hxGetGame()->Teardown();
    delete core.game.Take();
    if (UpdateTask()) {
        RT50::RemoveTask(UpdateTask().get());
        UpdateTask().reset();
    }
    delete core.publisher.Take();
    delete core.profileManager.Take();
}

void OnEngineSessionEnd() {
    // The same road as the quit confirmation's Yes: the process ends after the next update, and shutdown
    // saves the level's state into the player's file and writes the save files.
    hxCHOGCore::Get().quit = true;
}
