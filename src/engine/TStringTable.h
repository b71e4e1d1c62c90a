#pragma once
// The localised string table. It is read from every "strings/*.txt" file of the data folder in name order
// (format: docs/string-tables.md); the first definition of a key wins. A language other than the default
// one is a sub-folder of "strings/" ("strings/fr/*.txt"): while it is chosen its texts come first, and a
// key it lacks falls back to the default text.

#include <map>
#include <string>
#include <vector>

namespace RT50 {

class TStringTable {
  public:
    // The marker returned for a key the table lacks.
    static constexpr const char* kMissingMarker = "#####";

    // Where a key was defined: the table file (a path under the data folder, or the name given to
    // LoadText) and the line in it.
    struct KeyPlace {
        std::string key;
        std::string file;
        int line = 0;
    };

    // Reads every table file of the data folder's "strings/" folder; reports malformed lines.
    void LoadFromDataFolder();
    // Forgets every text and reads the data folder's table files again, and the chosen language's (an
    // author's change seen without a restart).
    void Reload();
    // Reads one table text (the name is used in diagnostics).
    void LoadText(const std::string& text, const std::string& name);

    // language
    // Reads the language folder "strings/<folder>/" and puts its texts before the default ones; an empty
    // folder goes back to the default texts alone. False (and the default texts alone) when the folder
    // holds no table file.
    bool SetLanguageFolder(const std::string& folder);
    // Reads one table text of the chosen language (tests and tools).
    void LoadLanguageText(const std::string& text, const std::string& name);
    const std::string& GetLanguageFolder() const { return languageFolder; }

    // Every definition read, in reading order (a key defined twice stands twice): of the default texts, and
    // of the chosen language's.
    const std::vector<KeyPlace>& GetKeyPlaces() const { return keyPlaces; }
    const std::vector<KeyPlace>& GetLanguageKeyPlaces() const { return languageKeyPlaces; }

    bool Has(const std::string& key) const;
    // The text for key, or kMissingMarker (reported on stdout once per key unless quiet).
    std::string GetText(const std::string& key);
    void SetQuiet(bool quiet);

  private:
    // Reads every table file directly in folder (a path under the asset root) into table.
    static int LoadFolder(const std::string& folder, std::map<std::string, std::string>& table,
                          std::vector<KeyPlace>& places);
    static void ParseText(const std::string& text, const std::string& name,
                          std::map<std::string, std::string>& table, std::vector<KeyPlace>& places);

    std::map<std::string, std::string> texts;         // the default language
    std::map<std::string, std::string> languageTexts; // the chosen language, looked up first
    std::vector<KeyPlace> keyPlaces;                  // where each default text was defined
    std::vector<KeyPlace> languageKeyPlaces;          // where each text of the chosen language was defined
    std::string languageFolder;                       // the chosen language's folder; empty: the default
    std::map<std::string, bool> reportedMissing;
    bool quiet = false;
};

// The engine's one string table (loaded on first use).
TStringTable& GetStringTable();

} // namespace RT50
