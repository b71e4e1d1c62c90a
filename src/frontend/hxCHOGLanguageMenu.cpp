/*
 * Handles the language window and the stored language setting. Each button's action calls
 * ChooseLanguage, which switches the string table. Only when that succeeds does it store the index
 * under kLanguageKey and save. The window then closes, and the main menu is opened again if none
 * is open. ApplyStoredLanguage, used at start, applies a stored index only when the key exists.
 */
#include "frontend/hxCHOGLanguageMenu.h"

#include "core/hxCoreRegistry.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCButton.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxIStringTable.h"
#include "profile/hxCProfileManager.h"

hxCHOGLanguageMenu::hxCHOGLanguageMenu() = default;

uint32_t hxCHOGLanguageMenu::GetTypeId() const {
    static const uint32_t id = hxIWindowElement::HashTypeName(kClassName);
    return id;
}

void hxCHOGLanguageMenu::Setup() {
    // Both buttons are optional in the layout; a missing one simply offers one language fewer.
    if (auto* button = FindElement<hxCButton>(kEnglishButtonName, "Button", false))
        button->SetAction(&englishAction);
    if (auto* button = FindElement<hxCButton>(kFrenchButtonName, "Button", false))
        button->SetAction(&frenchAction);
}

bool hxCHOGLanguageMenu::ChooseLanguage(int languageIndex) {
    hxIStringTable* strings = hxGetStringTable();
    // An index the string table rejects is neither stored nor saved, yet the action still closes
    // the window.
    if (strings == nullptr || !strings->SetLanguage(languageIndex))
        return false;
    if (hxCProfileManager* profiles = hxGetProfileManager()) {
        profiles->GetGlobalValues().SetInt(kLanguageKey, languageIndex);
        profiles->SaveAll(false);
    }
    return true;
}

void hxCHOGLanguageMenu::ApplyStoredLanguage() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxIStringTable* strings = hxGetStringTable();
    // Without a stored key the string table keeps its current language.
    if (profiles == nullptr || strings == nullptr || !profiles->GetGlobalValues().HasKey(kLanguageKey))
        return;
    strings->SetLanguage(profiles->GetGlobalValues().GetInt(kLanguageKey));
}

void hxCHOGLanguageMenu::fncChooseLangAction::Invoke() {
    ChooseLanguage(languageIndex);
    hxCFrontEnd::CloseWindowNamed(kWindowName);
    // The main menu is built again, with its texts in the new language.
    if (hxCFrontEnd::FindWindowNamed(hxCFrontEnd::kMainMenuWindow) == nullptr)
        hxCFrontEnd::OpenMainMenu();
}
