#include "play/hxCHOGMiniGameGUI.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxIEntity.h"
#include "gui/hxCButton.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIWindowElement.h"
#include "hog/hxCHOGCore.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGUI.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCRoundEndSequence.h"

uint32_t hxCHOGMiniGameGUI::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGMiniGameGUI::Setup() {
    if (auto* skip = FindElement<hxCButton>(kSkipButton, "Button", false))
        skip->SetAction(&skipAction);
    if (auto* options = FindElement<hxCButton>(kOptionsButton, "Button", false))
        options->SetAction(&optionsAction);
    if (auto* hint = FindElement<hxCButton>(kHintButton, "Button", false))
        hint->SetAction(&hintAction);
}

void hxCHOGMiniGameGUI::ApplyHelpText(const hxCAttributeSet& parameters) {
    hxCWindowManager* windows = hxGetWindowManager();
    hxCWindow* gui = windows != nullptr ? windows->FindWindowNamed(kWindowName) : nullptr;
    if (gui == nullptr)
        return;
    auto* text = dynamic_cast<hxCTextBox*>(gui->FindByName(kHelpText));
    if (text == nullptr)
        return;
    const std::string help = parameters.GetString(kHelpTextParameter);
    if (help.empty()) {
        text->RemoveFromScene();
        return;
    }
    // The parameter names a string-table key, or, where the table has none, is the text itself.
    if (hxGuiHasLocalText(help))
        text->SetTextKey(help);
    else
        text->SetRawText(help);
    text->AddToScene();
}

void hxCHOGMiniGameGUI::fncSkipAction::Invoke() {
    hxCWindowManager* windows = hxGetWindowManager();
    auto* level = windows != nullptr
                      ? dynamic_cast<hxCHOGGameLevel*>(windows->FindWindowNamed(hxCHOGGameLevel::kWindowName))
                      : nullptr;
    hxCEntityManager* manager = level != nullptr ? level->GetEntityManager() : nullptr;
    if (manager == nullptr)
        return;
    if (auto* sequence = dynamic_cast<hxCRoundEndSequence*>(manager->GetRoundEndSequence()))
        sequence->Skip();
    manager->CheckGroupDone();
}

void hxCHOGMiniGameGUI::fncHintAction::Invoke() {
    hxCHOGGUI::fncHintAction().Invoke();
}

void hxCHOGMiniGameGUI::fncOptionsAction::Invoke() {
    // The pause menu covers the whole screen: opened on the root window (a layout is placed relative to its
    // parent, and under the bar it would hang off the screen's foot).
    hxCHOGCore::OpenPauseMenu();
}
