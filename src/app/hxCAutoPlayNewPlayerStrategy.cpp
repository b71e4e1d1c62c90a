/*
 * Fills in the new-player dialog over three calls: the name field is clicked, then the player name
 * is typed, then OK is clicked. The window pointers remembered after each step make a dialog with
 * a different pointer start over from the field.
 */
#include "app/hxCAutoPlayNewPlayerStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "app/hxCAutoPlayer.h"
#include "gui/hxCButton.h"

bool hxCAutoPlayNewPlayerStrategy::IsInFront(hxCAutoPlayContext& context) {
    return context.FindWindow(kWindowName) != nullptr;
}

bool hxCAutoPlayNewPlayerStrategy::Play(hxCAutoPlayContext& context) {
    hxCWindow* window = context.FindWindow(kWindowName);
    if (window == nullptr)
        return false;
    // A window other than the one whose field was clicked counts as a new dialog, so the sequence
    // restarts.
    if (clicked != window) {
        hxCButton* field = context.FindReadyButton(window, kFieldName);
        if (field == nullptr)
            return false;
        context.Click(GetScreenName(context), "the name field", field->GetPosition());
        clicked = window;
        return true;
    }
    if (typedInto != window) {
        // The field takes keys once its press has run its action.
        if (context.FindReadyButton(window, kFieldName) == nullptr)
            return false;
        context.Type(GetScreenName(context), hxCAutoPlayer::kPlayerName);
        typedInto = window;
        return true;
    }
    // False until OK takes a click; while the dialog stays open, later calls may click OK again.
    hxCButton* ok = context.FindReadyButton(window, kOkName);
    if (ok == nullptr)
        return false;
    context.Click(GetScreenName(context), "OK", ok->GetPosition());
    return true;
}
