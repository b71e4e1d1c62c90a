/*
 * Drives the skill game for the auto-player. Play acts only while the game window is found. It
 * waits for the stop button to be ready and the wanted panel to be lit, then clicks Stop. After a
 * stop it reports the chosen panel once per game and otherwise does nothing.
 */
#include "title/CAutoPlaySkillGameStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "gui/hxCButton.h"
#include "title/CFlashingSkillPanel.h"
#include "title/CSkillGameScreen.h"

namespace {
constexpr const char* kStopButton = "SkillGameStopButton";

// Panel index 0 is the window named "SkillPanel1"; the result is null when that window is absent
// or is not a flashing panel.
CFlashingSkillPanel* PanelAt(CSkillGameScreen& game, int index) {
    return dynamic_cast<CFlashingSkillPanel*>(game.FindByName("SkillPanel" + std::to_string(index + 1)));
}
} // namespace

bool CAutoPlaySkillGameStrategy::IsInFront(hxCAutoPlayContext& context) {
    return context.FindWindow(CSkillGameScreen::kWindowName) != nullptr;
}

int CAutoPlaySkillGameStrategy::WantedPanel(CSkillGameScreen& game) {
    int wanted = -1;
    int best = 0;
    // The strict greater-than keeps the first of equal panels: scores 10, 30, 30 give index 1.
    // Missing panels are skipped.
    for (int index = 0; index < static_cast<int>(game.GetPanelCount()); ++index)
        if (CFlashingSkillPanel* panel = PanelAt(game, index);
            panel != nullptr && (wanted == -1 || panel->GetScoreValue() > best)) {
            wanted = index;
            best = panel->GetScoreValue();
        }
    return wanted;
}

bool CAutoPlaySkillGameStrategy::Play(hxCAutoPlayContext& context) {
    auto* game = dynamic_cast<CSkillGameScreen*>(context.FindWindow(CSkillGameScreen::kWindowName));
    if (game == nullptr)
        return false;
    if (game->GetStopIndex() != -1) {
        // Stopped: the light slows down, the award follows.
        if (reported != game) {
            reported = game;
            CFlashingSkillPanel* chosen = PanelAt(*game, game->GetStopIndex());
            hxCAutoPlayContext::Say(GetScreenName(context) + ": the light stops on " +
                                    (chosen != nullptr ? chosen->GetName() : std::string("?")));
        }
        return false;
    }
    hxCButton* stop = context.FindReadyButton(game, kStopButton);
    const int wanted = WantedPanel(*game);
    // When no panel was found, wanted is -1, and Stop is pressed as soon as it is ready.
    if (stop == nullptr || (wanted != -1 && game->GetCurrent() != wanted))
        return false;
    CFlashingSkillPanel* panel = PanelAt(*game, game->GetCurrent());
    context.Click(GetScreenName(context),
                  std::string(kStopButton) + " while " + (panel != nullptr ? panel->GetName() : "?") +
                      " is lit",
                  stop->GetPosition());
    // True only when a click was made this update.
    return true;
}
