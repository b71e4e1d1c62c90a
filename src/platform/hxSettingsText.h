#pragma once
// The settings text format of "appSettings.txt" and the scene parameter files: entries "key = value,".
// Blanks and tabs in keys are dropped; a quoted value may span lines and hold commas; an unquoted value runs
// to the next comma exactly; keys starting with "--" are commented out; the first definition of a key wins.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/hxCAttributeSet.h"

class hxIColour;

// The application settings file, in the game's data folder.
extern const char* const kAppSettingsFile;

// Damage found while parsing: a line (1 = the first) and what is wrong there.
struct hxSSettingsDamage {
    int line = 0;
    std::string message;
};

// Parses settings text and adds its entries to the set. Signs of a cut or damaged file (bytes that are no
// text, an entry whose closing comma or quote never comes, a value that runs on over lines) go to damage
// when it is given; the entries before the damage are kept all the same.
void ParseSettingsText(hxCAttributeSet& settings, const char* data, size_t size,
                       std::vector<hxSSettingsDamage>* damage = nullptr);
// Reads a game-data file in the settings format into the set; a missing file adds nothing. Damage is
// reported, one line "file:line: what is wrong" each.
void LoadSettingsFile(hxCAttributeSet& settings, const std::string& path);

// The value of key (or the default text) read as an RRGGBBAA colour; text that is not a hexadecimal number
// gives the default text's colour.
std::shared_ptr<hxIColour> GetSettingColour(const hxCAttributeSet& settings, const std::string& key,
                                            const std::string& defaultText);

// The first scene's name from folder + "appSettings.txt": "scenes/garden/garden-ACT2.txt" gives "garden".
std::string GetFirstSceneName(const std::string& folder);
