/*
 * Drives the screen-covering overlay. FadeToCover and FadeToClear set a target level, and each
 * Update moves level towards it by at most 66 units, pushing the matching backing alpha and sound
 * volume out through ApplyAlpha. SetCovered and SetClear jump straight to an end. Reaching full
 * cover also asks the window manager to close the quit menu window. Separately, BeginSaveMessage
 * shows the saving message and busy animation and blocks input; UpdateSaveMessage, run first in
 * each Update, takes them down once the save job is done and the platform's minimum time has
 * passed.
 */
#include "gui/hxCHOGScreenFade.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxCThreadManager.h"
#include "platform/hxDiagnostics.h"

const char* const hxCHOGScreenFade::kClassName = "hxCHOGScreenFade";
const char* const hxCHOGScreenFade::kLayoutFile = "gui/layouts/misc/screenFade.txt";
const char* const hxCHOGScreenFade::kQuitMenuName = "QuitGameMenuWindow";

namespace {
const char* const kTopScreenName = "TopScreenFade";
const char* const kSavingMessageName = "SavingDataMessage";
const char* const kBusyAnimationName = "BusyAnimation";
} // namespace

hxCHOGScreenFade::hxCHOGScreenFade() = default;

uint32_t hxCHOGScreenFade::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGScreenFade::Setup() {
    // Each child is optional; a missing one stays null and the code checks for that before using
    // it.
    topScreen = FindElement<hxCTextBox>(kTopScreenName, "TextBox", false);
    if (topScreen != nullptr)
        topScreen->SetRawText("");
    savingMessage = FindElement<hxCTextBox>(kSavingMessageName, "TextBox", false);
    if (savingMessage != nullptr) {
        savingMessage->SetShown(false);
        // The text is set once here; the message stays hidden until a save begins.
        savingMessage->SetRawText(hxGetPlatform()->GetSaveMessageText());
    }
    busyAnimation = FindByName(kBusyAnimationName);
    if (busyAnimation != nullptr)
        busyAnimation->RemoveFromScene();
    // The fade works by animating backing sprites; without them it cannot cover anything.
    if (!HasBacking())
        hxReport("Layout %s: %s \"%s\" has no backing sprite (fadeAlphaPercentage >= 1); the screen "
                 "fade cannot cover the screen\n",
                 layoutFile.c_str(), kClassName, name.c_str());
    if (topScreen != nullptr && !topScreen->HasBacking())
        hxReport("Layout %s: %s: text box \"%s\" has no backing sprite (fadeAlphaPercentage >= 1)\n",
                 layoutFile.c_str(), kClassName, kTopScreenName);
}

void hxCHOGScreenFade::AddToScene() {
    hxIHOGMenu::AddToScene();
    // The busy animation stays out of the scene until a save shows it.
    if (busyAnimation != nullptr && !saving)
        busyAnimation->RemoveFromScene();
}

void hxCHOGScreenFade::FadeToCover(bool keepSound) {
    target = kCovered;
    keepMusic = keepSound;
    // The effects volume is captured now so ApplyAlpha scales down from it rather than from full
    // volume.
    if (keepMusic)
        effectsVolume = hxGuiGetEffectsVolume();
    // If the level is already at the target there is nothing to animate, so active stays false.
    active = level != kCovered;
    hold = 0;
}

void hxCHOGScreenFade::FadeToClear() {
    target = kClear;
    active = level != kClear;
    hold = 0;
}

void hxCHOGScreenFade::SetCovered() {
    level = target = kCovered;
    active = true;
    // Sets the alpha directly rather than through ApplyAlpha, so the sound volume is left as it
    // was.
    SetBackingAlphaPercent(100);
    if (topScreen != nullptr)
        topScreen->SetBackingAlphaPercent(100);
    hold = 0;
}

void hxCHOGScreenFade::SetClear() {
    level = target = kClear;
    active = false;
    hold = 0;
    keepMusic = false;
    ApplyAlpha();
}

void hxCHOGScreenFade::ApplyAlpha() {
    // Level maps linearly to alpha. Level 200 of 400 gives 0.5: 50% backing and sound at 0.5. With
    // keepMusic and an effects volume of 0.8, level 300 gives 0.25 × 0.8 = 0.2 for the effects
    // alone.
    float alpha = static_cast<float>(level) / kCovered;
    int percent = static_cast<int>(alpha * 100.0f);
    SetBackingAlphaPercent(percent);
    if (topScreen != nullptr)
        topScreen->SetBackingAlphaPercent(percent);
    if (keepMusic)
        hxGuiSetFadeVolume(true, (1.0f - alpha) * effectsVolume);
    else
        hxGuiSetFadeVolume(false, 1.0f - alpha);
}

void hxCHOGScreenFade::Update(int elapsedMs) {
    UpdateSaveMessage(elapsedMs);
    if (level == target) {
        if (hold > 0)
            --hold;
        else
            active = false;
    } else {
        // Each update moves at most 66 units whatever the frame time. A full fade therefore takes
        // at least 400 ms, and a 200 ms frame still moves only 66.
        int step = std::min(elapsedMs, kMaxStepMs);
        if (target < level) {
            // Clamped so the level never passes the target on the way down.
            level = std::max(level - step, target);
        } else {
            level += step;
            if (level >= target) {
                level = target;
                // Closing the quit menu is requested each time a fade upward reaches its target.
                if (hxCWindowManager* manager = hxGetWindowManager())
                    manager->RequestClose(manager->FindWindowNamed(kQuitMenuName), false);
            }
        }
        ApplyAlpha();
    }
    hxCWindow::Update(elapsedMs);
}

void hxCHOGScreenFade::BeginSaveMessage(int threadId) {
    // Without a message child nothing happens. A second call while saving keeps the first job id.
    if (savingMessage == nullptr || saving)
        return;
    saveThread = threadId;
    saving = true;
    savingTimeMs = 0;
    savingMessage->SetShown(true);
    savingMessage->SetModal(true);
    if (busyAnimation != nullptr)
        busyAnimation->AddToScene();
    if (hxCWindowManager* manager = hxGetWindowManager())
        manager->SetInputBlocked(true);
}

void hxCHOGScreenFade::UpdateSaveMessage(int elapsedMs) {
    if (!saving)
        return;
    savingTimeMs += elapsedMs;
    hxCThreadManager* threads = hxGetThreadManager();
    // Without a thread manager the job counts as finished, so only the minimum time applies.
    bool finished = threads == nullptr || threads->IsJobFinished(saveThread);
    // The message stays up until the job has finished and the time is strictly over the platform's
    // minimum.
    if (!finished || savingTimeMs <= hxGetPlatform()->GetSaveMessageMinTime())
        return;
    savingMessage->SetShown(false);
    savingMessage->SetModal(false);
    saving = false;
    savingTimeMs = 0;
    if (busyAnimation != nullptr)
        busyAnimation->RemoveFromScene();
    // This is the only place that unblocks the input blocked in BeginSaveMessage.
    if (hxCWindowManager* manager = hxGetWindowManager())
        manager->SetInputBlocked(false);
}
