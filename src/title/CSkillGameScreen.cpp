/*
 * Runs the skill game. A light steps round the numbered skill panels at a fixed pace until the
 * stop button is pressed. It then goes round once more, each step slower, lands on the stopped
 * panel and blinks it. The screen then hands that panel to the item panel's Award and asks the
 * window manager to close. Update drives every phase.
 */
#include "title/CSkillGameScreen.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "title/CFlashingSkillPanel.h"
#include "title/CSecondaryGUI.h"

namespace {
const char* const kStopButtonName = "SkillGameStopButton";
const char* const kSoundSetting = "sfxSkillGame";
const char* const kDefaultSound = "audio/sfx/find.ogg";
} // namespace

uint32_t CSkillGameScreen::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void CSkillGameScreen::ReadAttributes(const hxCAttributeSet& attributes) {
    hxIHOGMenu::ReadAttributes(attributes);
    stepMs = attributes.GetInt("frameDelayMilliseconds", kDefaultStepMs);
    // Below 1 ms the default is used; a zero step would let the stepping loops subtract nothing
    // forever.
    if (stepMs < 1)
        stepMs = kDefaultStepMs;
}

void CSkillGameScreen::Setup() {
    if (auto* button = FindElement<hxCButton>(kStopButtonName, "Button", true)) {
        button->SetAction(&stopAction);
        // The panel lit at the press wins: a press animation would let the light run on before the action
        // reads it.
        button->SetPressDuration(1);
    }
    for (int number = 1;; ++number) {
        // Panels SkillPanel1, 2, ... are taken up to the first missing number, and their order is
        // the light's path.
        auto* panel = dynamic_cast<CFlashingSkillPanel*>(FindByName("SkillPanel" + std::to_string(number)));
        if (panel == nullptr)
            break;
        panels.push_back(panel);
    }
    if (panels.empty())
        hxReport("Layout %s: the skill game has no \"SkillPanel1\"; it closes without an award\n",
                 layoutFile.c_str());
    else
        panels[0]->SetLit(true);
}

void CSkillGameScreen::Stop() {
    // Only the first press counts; the stopped panel is whichever one is lit at the press.
    if (stopIndex != -1 || panels.empty())
        return;
    stopIndex = current;
    if (auto* button = dynamic_cast<hxCButton*>(FindByName(kStopButtonName)))
        button->SetEnabled(false);
}

void CSkillGameScreen::Step() {
    panels[static_cast<size_t>(current)]->SetLit(false);
    // Wraps round: with four panels, index 3 steps to 0.
    current = (current + 1) % static_cast<int>(panels.size());
    panels[static_cast<size_t>(current)]->SetLit(true);
    hxGuiPlaySound(hxCHOGCore::Get().GetAppSettings().GetString(kSoundSetting, kDefaultSound));
}

void CSkillGameScreen::Finish() {
    // Later Updates return at once, so the award and the close request happen only once.
    finished = true;
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->RequestClose(this, false);
}

void CSkillGameScreen::Update(int elapsedMs) {
    hxIHOGMenu::Update(elapsedMs);
    if (finished)
        return;
    if (panels.empty()) {
        Finish();
        return;
    }
    // Negative frame times add nothing to the step accumulator.
    const unsigned int elapsed = elapsedMs > 0 ? static_cast<unsigned int>(elapsedMs) : 0;
    if (endTimerMs != 0) {
        endTimerMs -= elapsedMs;
        // While the end timer counts down, the landed panel is lit in alternate kBlinkPhaseMs
        // stretches.
        panels[static_cast<size_t>(current)]->SetLit((endTimerMs / kBlinkPhaseMs) % 2 == 0);
        if (endTimerMs > 0)
            return;
        endTimerMs = 0;
        // current equals stopIndex here, since the timer is armed only when the light lands there.
        awarded = stopIndex;
        panels[static_cast<size_t>(current)]->SetLit(true);
        hxCWindowManager* windows = hxGetWindowManager();
        if (auto* itemPanel = dynamic_cast<CSecondaryGUI*>(
                windows != nullptr ? windows->FindWindowNamed(CSecondaryGUI::kWindowName) : nullptr))
            itemPanel->Award(*panels[static_cast<size_t>(stopIndex)]);
        Finish();
        return;
    }
    accumulatedMs += elapsed;
    // Right after a press the light is on the stopped panel, so it keeps the normal pace until it
    // moves off; the slow-down then brings it round again.
    if (stopIndex == -1 || stopIndex == current) {
        // A step needs strictly more than stepMs built up; a long frame can take several steps and
        // keeps the remainder.
        while (accumulatedMs > static_cast<unsigned int>(stepMs)) {
            Step();
            accumulatedMs -= static_cast<unsigned int>(stepMs);
        }
        return;
    }
    // The slow-down: one more round, each step longer, ending on the chosen panel.
    while (accumulatedMs > static_cast<unsigned int>(stepMs)) {
        Step();
        accumulatedMs -= static_cast<unsigned int>(stepMs);
        stepMs = static_cast<int>(static_cast<float>(stepMs) * kSlowDown);
        if (current == stopIndex) {
            // Landing arms the blink and stops stepping even if time remains.
            endTimerMs = kBlinkMs;
            break;
        }
    }
}

void CSkillGameScreen::fncSkillGameStopAction::Invoke() {
    hxCWindowManager* windows = hxGetWindowManager();
    if (auto* game = dynamic_cast<CSkillGameScreen*>(
            windows != nullptr ? windows->FindWindowNamed(kWindowName) : nullptr))
        game->Stop();
}
