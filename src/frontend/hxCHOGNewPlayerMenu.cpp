/*
 * The new-player dialog, which keeps the typed name in the member name. On a keyboard platform the
 * field edits name through MakeEditable and reports each change to the text-changed action.
 * Elsewhere, a click on the field asks the platform for the text. Either way RefreshOkButton then
 * enables OK only for a name that is not blank. OK asks the profile manager to create the player.
 * When the name is refused, an info box opens at once and receives its text on the next Update.
 * FinishNewPlayer runs once the create job has ended.
 */
#include "frontend/hxCHOGNewPlayerMenu.h"

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGInfoBoxMenu.h"
#include "gui/hxCRadioButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCTextButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxIPlatform.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
const char* const kOkName = "NewPlayerOkButton";
const char* const kCancelName = "NewPlayerCancelButton";
const char* const kCasualName = "NewPlayerRadioCasual";
const char* const kChallengeName = "NewPlayerRadioChallenge";
const char* const kFieldName = "NewPlayerTextField";
const char* const kCaretName = "NewPlayerCursor";
const char* const kPromptKey = "pleaseenteraname";
const char* const kNameInUseKey = "nameinuse";

// The OK and Cancel actions hold no menu reference, so they look the dialog up by its window name.
// The result is null when no such window is open or it has another type.
hxCHOGNewPlayerMenu* FindMenu() {
    return dynamic_cast<hxCHOGNewPlayerMenu*>(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kNewPlayerWindow));
}
} // namespace

hxCHOGNewPlayerMenu::hxCHOGNewPlayerMenu() = default;

uint32_t hxCHOGNewPlayerMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGNewPlayerMenu::Setup() {
    // Each Setup starts from an empty name, and OK stays disabled until RefreshOkButton sees a
    // name with something in it.
    name.clear();
    if (auto* ok = FindElement<hxCButton>(kOkName, "Button", true)) {
        ok->SetAction(&okAction);
        ok->SetEnabled(false);
    }
    if (auto* cancel = FindElement<hxCButton>(kCancelName, "Button", true)) {
        cancel->SetAction(&cancelAction);
        // Without the player selection the dialog opened because no player exists: there is no way back.
        cancel->SetEnabled(hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kChoosePlayerWindow) != nullptr);
    }
    for (const char* radioName : {kCasualName, kChallengeName})
        if (auto* radio = FindElement<hxCRadioButton>(radioName, "RadioButton", true))
            radio->SetAction(&doNothingAction);
    if (auto* field = FindElement<hxCTextButton>(kFieldName, "TextButton", true)) {
        field->SetAction(&enterNameAction);
        // The field edits name directly. It shows the localised prompt while name is empty and
        // allows at most 12 characters.
        field->MakeEditable(name, hxGuiLocalise(kPromptKey), kMaxNameLength, &textChangedAction);
        field->SetReturnAction(&okAction); // Return confirms the name, as OK does
    }
}

void hxCHOGNewPlayerMenu::RefreshOkButton() {
    // Only the trimmed name counts: "  " trims to empty and leaves OK disabled, while " Ann "
    // enables it.
    if (auto* ok = dynamic_cast<hxCButton*>(FindByName(kOkName)))
        ok->SetEnabled(!hxCProfileManager::TrimName(name).empty());
}

void hxCHOGNewPlayerMenu::Update(int elapsedMs) {
    // The info box was opened by the OK action earlier. It gets its text here, one update later,
    // and the flag is cleared so this happens only once.
    if (nameInUsePending) {
        hxCHOGInfoBoxMenu::ConfigureInfoBox("", hxGuiLocalise(kNameInUseKey));
        nameInUsePending = false;
    }
    UpdateCaret(elapsedMs);
    hxCWindow::Update(elapsedMs);
}

void hxCHOGNewPlayerMenu::UpdateCaret(int elapsedMs) {
    if (caretTimerMs == 0)
        return; // before the first key the caret box stays as the layout made it
    // Example: at 250 ms with 10 ms elapsed, the timer reaches 260, which is above 255, so it
    // starts again at 1. It never returns to 0, so once started the caret keeps blinking.
    caretTimerMs += elapsedMs;
    if (caretTimerMs > kCaretPeriodMs)
        caretTimerMs = 1;
    auto* caret = dynamic_cast<hxCTextBox*>(FindByName(kCaretName));
    auto* field = dynamic_cast<hxCTextButton*>(FindByName(kFieldName));
    if (caret == nullptr || field == nullptr)
        return;
    // The caret shows for the first part of each period: at a timer of 100 it is shown, and at 200
    // it is hidden.
    if (caretTimerMs < kCaretVisibleMs) {
        caret->SetRawText("|");
        caret->SetShown(true);
        const hxSPoint at = field->GetPosition();
        // Example: a field at x 300 with a label 80 pixels wide puts the caret at 300 + 40 + 5 =
        // 345, on the field's own line.
        caret->MoveTo({at.x + field->GetLabelWidth() / 2 + kCaretGapPixels, at.y});
    } else {
        caret->SetShown(false);
    }
}

void hxCHOGNewPlayerMenu::FinishNewPlayer() {
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    // By now the new player's settings are current, so their screen mode and pointer are applied
    // before the main menu closes and the first scene starts.
    hxGetPlatform()->RequestScreenMode(presentation.wideScreen, presentation.fullScreen);
    hxCCursorSwitch::SetCustomCursor(presentation.customCursor);
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kMainMenuWindow); // this dialog goes with it
    hxCHOGCore::Get().StartFirstScene();
}

void hxCHOGNewPlayerMenu::fncNewPlayerOkAction::Invoke() {
    hxCHOGNewPlayerMenu* menu = FindMenu();
    hxCProfileManager* profiles = hxGetProfileManager();
    // Nothing happens without the dialog or the profile manager, or for a blank name. This matters
    // because Return reaches this action even while OK is disabled.
    if (menu == nullptr || profiles == nullptr || hxCProfileManager::TrimName(menu->name).empty())
        return;
    auto* casual = dynamic_cast<hxCRadioButton*>(menu->FindByName(kCasualName));
    // Casual is the default when the layout has no casual radio button.
    const bool casualMode = casual == nullptr || casual->GetValue();
    // The profile manager keeps the name trimmed and refuses one that looks like another player's.
    if (profiles->CreateProfile(menu->name, casualMode))
        return; // the create job has started; FinishNewPlayer follows when it ends
    // The info box opens modally over the dialog. Its message goes in on the next Update, through
    // nameInUsePending.
    hxCFrontEnd::OpenModal(hxCFrontEnd::kInfoBoxLayout, menu);
    menu->nameInUsePending = true;
}

void hxCHOGNewPlayerMenu::fncNewPlayerCancelAction::Invoke() {
    hxCFrontEnd::CloseWindowNamed(hxCFrontEnd::kNewPlayerWindow);
}

void hxCHOGNewPlayerMenu::fndNewPlayerEnterNameAction::Invoke() {
    auto* field = dynamic_cast<hxCTextButton*>(menu.FindByName(kFieldName));
    if (field == nullptr)
        return;
    // On a keyboard platform, typing goes through the editable field and the text-changed action.
    // This click only clears the prompt, the first time, and starts the caret.
    if (hxGetPlatform()->HasKeyboard()) {
        // The first click removes the prompt and starts the caret; Return does not submit.
        if (menu.caretTimerMs == 0) {
            menu.caretTimerMs = 1;
            field->SetButtonText("");
        }
        return;
    }
    // Platforms without a keyboard ask for the text with a prompt, starting from the current name
    // and limited to 12 characters.
    std::string answer = hxGetPlatform()->PromptForText(hxGuiLocalise(kPromptKey), menu.name, kMaxNameLength);
    // Example: an answer of "Ann" plus the terminator becomes "Ann". An empty answer is left as it
    // is.
    if (!answer.empty())
        answer.pop_back(); // the platform's answer ends with its terminator
    menu.name = answer;
    // An empty answer puts the prompt back as the field's label, so the field never shows as a
    // blank button.
    if (menu.name.empty())
        field->SetLabelFromKey(kPromptKey);
    else
        field->SetButtonText(menu.name);
    menu.RefreshOkButton();
}

void hxCHOGNewPlayerMenu::fncNewPlayerTextChangedAction::Invoke() {
    // The field's text is copied into name. The first key typed also starts the caret, if the
    // click on the field did not already start it.
    if (auto* field = dynamic_cast<hxCTextButton*>(menu.FindByName(kFieldName)))
        menu.name = field->GetFieldText();
    if (menu.caretTimerMs == 0)
        menu.caretTimerMs = 1;
    menu.RefreshOkButton();
}
