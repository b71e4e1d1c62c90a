#pragma once
// The string table over the engine's localised string table; a missing key gives "#####".
//
// The languages, by index (the language menu's order): 0 English, the default texts and assets; 1 French,
// the texts of "strings/fr/" before the default ones and the asset suffix "_fr" (a picture "title.png" is
// looked for as "title_fr.png" first, a scene's split folder as "split_fr/").

#include <string>

#include "platform/hxIStringTable.h"

namespace RT50 {
class TStringTable;
}

class hxCStringTableRT : public hxIStringTable {
  public:
    // One language: its string folder under "strings/" and its asset suffix (both empty for the default).
    struct SLanguage {
        const char* stringFolder;
        const char* assetSuffix;
    };
    static constexpr SLanguage kLanguages[] = {
        {"", ""},      // 0 English
        {"fr", "_fr"}, // 1 French
    };
    static constexpr int kLanguageCount = static_cast<int>(sizeof(kLanguages) / sizeof(kLanguages[0]));

    // Wraps the engine table and sets it quiet, so missing keys are reported nowhere else.
    explicit hxCStringTableRT(RT50::TStringTable& engineTable);
    std::string GetString(const std::string& key) override;
    // An index outside the table changes nothing; a language whose texts cannot be read falls back to the
    // default texts but keeps its asset suffix.
    bool SetLanguage(int languageIndex) override;
    // The chosen language's suffix; false (out untouched) for the default language.
    bool GetAssetSuffix(std::string& suffix) override;
    int GetLanguage() const { return language; }

  private:
    RT50::TStringTable& engineTable;
    int language = 0; // index into kLanguages
};

// The chosen language's copy of a data file ("<name>_fr.ogg" for "<name>.ogg") when the language has an
// asset suffix and the copy exists; path itself otherwise (also without a string table).
std::string hxLocalisedAssetPath(const std::string& path);
