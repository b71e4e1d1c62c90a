#pragma once
// Localised text by key.

#include <string>

class hxIStringTable {
  public:
    virtual std::string GetString(const std::string& key) { return "Interface!"; }
    // Switches to the language of that index (the language menu's order); false for an unknown index.
    virtual bool SetLanguage(int languageIndex) { return false; }
    // When a language needs its own assets, the suffix inserted before a file's extension.
    virtual bool GetAssetSuffix(std::string& suffix) { return false; }
    virtual ~hxIStringTable() = default;
};
