#pragma once
// The language choice ("hxCHOGLanguageMenu", window "LanguageMenuWindow"), opened from the options on the
// main menu: "LangEngButton" chooses English (index 0), "LangFrButton" French (index 1). The choice switches
// the string table, is kept in the global values file for the next start, and brings the main menu back in
// the new language.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGLanguageMenu : public hxIHOGMenu {
  public:
    hxCHOGLanguageMenu();

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Switches the string table to the language of that index and keeps the choice in the global values
    // file (saved with the next save); false for an unknown index.
    static bool ChooseLanguage(int languageIndex);
    // Start-up: the language kept by the last choice, if any.
    static void ApplyStoredLanguage();

    struct fncChooseLangAction : fncButtonAction {
        explicit fncChooseLangAction(int languageIndex) : languageIndex(languageIndex) {}
        void Invoke() override;
        int languageIndex; // 0 English, 1 French
    };

    // the data contract
    static constexpr const char* kClassName = "hxCHOGLanguageMenu";
    static constexpr const char* kWindowName = "LanguageMenuWindow";
    static constexpr const char* kEnglishButtonName = "LangEngButton";
    static constexpr const char* kFrenchButtonName = "LangFrButton";
    static constexpr const char* kLanguageKey = "language"; // global values file: the chosen index

  private:
    fncChooseLangAction englishAction{0};
    fncChooseLangAction frenchAction{1};
};
