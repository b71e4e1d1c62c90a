/*
 * Reads key=value settings text into an attribute set, keeping any key already set. Built on that
 * are helpers that load a settings file from the data folder, read a colour with fallbacks, and
 * reduce the first scene setting to a bare scene name.
 */
#include "app/hxSettingsText.h"

#include <algorithm>

#include "platform/hxCColourRT.h"
#include "platform/hxCFileRT.h"

const char* const kAppSettingsFile = "appSettings.txt";

void ParseSettingsText(hxCAttributeSet& settings, const char* data, size_t size) {
    size_t at = 0;
    while (at < size) {
        // Key: everything up to '=', without blanks and tabs; a line with no '=' is dropped.
        std::string key;
        bool lineEnded = false;
        // Blanks and tabs are dropped anywhere in the key, so "a b=1" stores the key "ab".
        while (at < size && data[at] != '=') {
            if (data[at] == '\n') {
                lineEnded = true;
                break;
            }
            if (data[at] != ' ' && data[at] != '\t')
                key.push_back(data[at]);
            ++at;
        }
        // A newline reached before '=' drops that fragment and resumes after the newline. Data
        // that ends before any '=' drops its last fragment.
        if (lineEnded || at >= size) {
            ++at;
            continue;
        }
        // Value: after '=' and any blanks or line breaks; quoted up to the closing quote, else up to ','.
        ++at;
        while (at < size && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
            ++at;
        std::string value;
        // A quoted value keeps its commas: name="x, y",next=2 gives name the value x, y.
        if (at < size && data[at] == '"') {
            const char* closing = std::find(data + at + 1, data + size, '"');
            value.assign(data + at + 1, closing);
            at = static_cast<size_t>(std::find(closing, data + size, ',') - data);
            at += 1; // the byte after the comma is skipped as well
        } else {
            // An unquoted value ends only at a comma, so entries are separated by commas, not line
            // breaks: "a=1\nb=2" gives a the value "1\nb=2".
            const char* comma = std::find(data + at, data + size, ',');
            value.assign(data + at, comma);
            at = static_cast<size_t>(comma - data);
        }
        ++at;
        // Keys starting with "--" are read past but never stored.
        if (key.rfind("--", 0) == 0)
            continue;
        // The first occurrence of a key wins, as does any value the set held before parsing.
        settings.SetIfAbsent(key, value);
    }
}

void LoadSettingsFile(hxCAttributeSet& settings, const std::string& path) {
    std::string contents;
    // A file that cannot be read leaves the settings unchanged.
    if (ReadDataFile(path, contents))
        ParseSettingsText(settings, contents.data(), contents.size());
}

std::shared_ptr<hxIColour> GetSettingColour(const hxCAttributeSet& settings, const std::string& key,
                                            const std::string& defaultText) {
    // Falls back from the key's text to the default text, and then to opaque white when neither
    // parses as a colour.
    std::shared_ptr<hxIColour> colour = ColourFromText(settings.GetString(key, defaultText));
    if (colour == nullptr)
        colour = ColourFromText(defaultText);
    return colour != nullptr ? colour : MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
}

std::string GetFirstSceneName(const std::string& folder) {
    hxCAttributeSet settings;
    LoadSettingsFile(settings, folder + kAppSettingsFile);
    std::string name = settings.GetString("firstScene");
    // Example: "scenes\Mill\Mill-ACT2.scene" becomes "scenes/Mill/Mill-ACT2.scene", then
    // "Mill-ACT2.scene", then "Mill-ACT2", and finally "Mill".
    std::replace(name.begin(), name.end(), '\\', '/');
    size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    size_t act = name.find("-ACT");
    if (act != std::string::npos)
        name = name.substr(0, act);
    return name;
}
