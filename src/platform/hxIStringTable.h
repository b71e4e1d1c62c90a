#pragma once
// Localised text by key.

#include <string>

class hxIStringTable {
  public:
    // What GetString gives for a key the table does not have.
    static constexpr const char* kMissingText = "#####";

    virtual std::string GetString(const std::string& key) { return "Interface!"; }
    // Switches to the language of that index (the language menu's order); false for an unknown index.
    virtual bool SetLanguage(int languageIndex) { return false; }
    // When a language needs its own assets, the suffix inserted before a file's extension.
    virtual bool GetAssetSuffix(std::string& suffix) { return false; }
    virtual ~hxIStringTable() = default;
};
