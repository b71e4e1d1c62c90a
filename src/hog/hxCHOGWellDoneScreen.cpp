/*
 * Shows the congratulation screen. Setup reads the application settings, stops the sounds that are
 * playing and plays a randomly numbered sound. When the randomly numbered picture file exists, it
 * adds that picture as a panel centred on the screen. Update then adds up frame time until the
 * timeout from Setup is reached and requests its own close; until then it closes any pause menu on
 * every frame.
 */
#include "hog/hxCHOGWellDoneScreen.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCPanel.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxIPlatform.h"

namespace {
const char* const kPauseMenuWindow = "PauseMenuWindow";

// Requests the close of the named window when it exists. A missing window or manager does nothing.
void CloseNamed(const std::string& name) {
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCWindow* window = windows->FindWindowNamed(name))
            windows->RequestClose(window, false);
}

// 1 to count, from the framework generator; 1 when count is not positive.
int PickNumber(int count) {
    // The modulo gives 0 to count-1, and the added one gives 1 to count: a count of 3 picks 1, 2
    // or 3.
    return count > 0 ? static_cast<int>(RandomNext() % static_cast<uint32_t>(count)) + 1 : 1;
}
} // namespace

uint32_t hxCHOGWellDoneScreen::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGWellDoneScreen::Setup() {
    const hxCAttributeSet& settings = hxCHOGCore::Get().GetAppSettings();
    const std::string imageBase = settings.GetString("wellDoneImageBase", "gui/graphics/panels/congrats");
    const int imageCount = settings.GetInt("wellDoneNumImages", 3);
    const std::string soundBase = settings.GetString("wellDoneSoundBase", "audio/sfx/congratulations");
    const int soundCount = settings.GetInt("wellDoneNumSounds", 2);
    // The default of 5 seconds gives 5000 ms.
    timeoutMs = settings.GetInt("wellDoneTimeoutSecs", 5) * 1000;

    // With the defaults this is "audio/sfx/congratulations1.ogg" or
    // "audio/sfx/congratulations2.ogg".
    sound = soundBase + std::to_string(PickNumber(soundCount)) + ".ogg";
    if (hxCAudioManagerRT* audio = hxGetAudioManager()) {
        // Other sounds stop first, so the congratulation plays alone.
        audio->StopSounds(false);
        audio->PlaySound(sound, false, false, hxIAudioManager::kGroupEffects);
    }
    picture = imageBase + std::to_string(PickNumber(imageCount)) + ".png";
    // A missing picture leaves the screen without a panel, but the sound still plays and the
    // timeout still runs.
    if (!FileExists(picture, false))
        return;
    hxIPlatform* platform = hxGetPlatform();
    if (platform == nullptr)
        return;
    // CreatePanel scales the centre for the display.
    const int centreX = platform->GetScreenWidth() / 2;
    const int centreY = platform->GetScreenHeight() / 2;
    // The panel is parented to this screen on its layer. Nothing is added when creation fails.
    if (hxCPanel* panel = hxCPanel::CreatePanel(kMessagePanelName, picture, layer, this, centreX, centreY))
        panel->AddToScene();
}

void hxCHOGWellDoneScreen::Update(int frameMs) {
    hxIHOGMenu::Update(frameMs);
    // A pause menu opened while the screen shows is closed on the next frame.
    CloseNamed(kPauseMenuWindow);
    elapsedMs += frameMs;
    // A timeout of 0 or less closes the screen on its first update.
    if (elapsedMs >= timeoutMs)
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->RequestClose(this, false);
}
