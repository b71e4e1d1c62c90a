#pragma once
// The localised string table. It is read from every "strings/*.txt" file of the data folder in name order
// (format: docs/string-tables.md); the first definition of a key wins.

#include <map>
#include <string>

namespace RT50 {

class TStringTable {
  public:
    // The marker returned for a key the table lacks.
    static constexpr const char* kMissingMarker = "#####";

    // Reads every table file of the data folder's "strings/" folder; reports malformed lines.
    void LoadFromDataFolder();
    // Reads one table text (the name is used in diagnostics).
    void LoadText(const std::string& text, const std::string& name);

    bool Has(const std::string& key) const;
    // The text for key, or kMissingMarker (reported on stdout once per key unless quiet).
    std::string GetText(const std::string& key);
    void SetQuiet(bool quiet);

  private:
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> reportedMissing;
    bool quiet = false;
};

// The engine's one string table (loaded on first use).
TStringTable& GetStringTable();

} // namespace RT50
