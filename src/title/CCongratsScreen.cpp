/*
 * Shows a numbered congratulation picture and plays its sound, then asks the window manager to
 * close the screen. The number comes from one file-level counter that every screen shares. Setup
 * takes the counter's value and advances it, so each new screen shows the next picture.
 * GetNextNumber and SetNextNumber read or replace the counter between screens.
 */
#include "title/CCongratsScreen.h"

#include "core/hxCoreRegistry.h"
#include "gui/hxCPanel.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCAudioManagerRT.h"

namespace {
int nextNumber = 1; // shared by every congratulation screen of the run
} // namespace

int CCongratsScreen::GetNextNumber() {
    return nextNumber;
}

void CCongratsScreen::SetNextNumber(int value) {
    nextNumber = value;
}

uint32_t CCongratsScreen::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void CCongratsScreen::Setup() {
    number = nextNumber;
    if (auto* picture = FindElement<hxCPanel>("BonusBackground", "Panel", true))
        picture->ReplaceImage("gui/graphics/panels/congrats" + std::to_string(number) + ".png");
    if (hxCAudioManagerRT* audio = hxGetAudioManager()) {
        audio->StopSounds(false);
        audio->PlaySound("audio/sfx/congratulations" + std::to_string(number) + ".ogg", false, false,
                         hxIAudioManager::kGroupEffects);
    }
    // The counter wraps at kPictureCount, so 3 gives 1. A value set out of range is shown once and
    // then also resets, so 7 is followed by 1.
    nextNumber = number >= kPictureCount ? 1 : number + 1;
}

void CCongratsScreen::Update(int frameMs) {
    hxIHOGMenu::Update(frameMs);
    elapsedMs += frameMs > 0 ? static_cast<unsigned int>(frameMs) : 0;
    // The closing flag makes the close request only once, although Update keeps running until the
    // window goes.
    if (elapsedMs > kShownMs && !closing) {
        closing = true;
        if (hxCWindowManager* windows = hxGetWindowManager())
            windows->RequestClose(this, false);
    }
}
