/*
 * Parses settings text and turns it into values. ParseSettingsText scans "key = value," entries
 * into an attribute set and, when asked, records the lines that look cut or damaged.
 * LoadSettingsFile reads a data file, parses it and prints that damage. GetSettingColour and
 * GetFirstSceneName read values back out of such sets. Entries are stored with SetIfAbsent, so
 * whatever reaches the set first wins: a caller merging several files must load the preferred one
 * first.
 */
#include "platform/hxSettingsText.h"

#include <algorithm>

#include "platform/hxCColourRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"

const char* const kAppSettingsFile = "appSettings.txt";

namespace {
// The line (1 = the first) on which the byte at offset lies.
int LineAt(const char* data, size_t offset) {
    return 1 + static_cast<int>(std::count(data, data + offset, '\n'));
}

// Bytes no settings text holds: zero and the control bytes other than tab and line ends.
bool IsTextByte(char c) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes 0x20 and up, UTF-8 bytes included, count as text; the unsigned cast keeps bytes above
    // 0x7F from reading as negative.
    return byte >= 0x20 || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

void ParseSettingsText(hxCAttributeSet& settings, const char* data, size_t size,
                       std::vector<hxSSettingsDamage>* damage) {
    // Damage is collected only when a list was passed; offsets become line numbers only at that
    // point.
    auto report = [damage, data](size_t offset, const std::string& message) {
        if (damage != nullptr)
            damage->push_back({LineAt(data, offset), message});
    };
    // Only the first non-text byte is reported, and parsing still runs over the whole text.
    if (const char* binary = std::find_if_not(data, data + size, IsTextByte); binary != data + size)
        report(static_cast<size_t>(binary - data),
               "the line holds bytes that are no text: the file is damaged");
    size_t at = 0;
    while (at < size) {
        // Key: everything up to '=', without blanks and tabs; a line with no '=' is dropped.
        std::string key;
        bool lineEnded = false;
        const size_t keyStart = at;
        while (at < size && data[at] != '=') {
            if (data[at] == '\n') {
                lineEnded = true;
                break;
            }
            if (data[at] != ' ' && data[at] != '\t')
                key.push_back(data[at]);
            ++at;
        }
        // A line end or the end of data came before any '=': the line is skipped, and the
        // increment moves past the '\n' or beyond size, which ends the loop.
        if (lineEnded || at >= size) {
            // A last line without a line end that is no comment is a key whose file was cut under it.
            const std::string line(data + keyStart, data + std::min(at, size));
            const size_t text = line.find_first_not_of(" \t\r");
            // Only an unfinished last line is reported, and only when it holds text that is no
            // "--" or "#" comment; "foo" with no line end at the end of data is reported. A line
            // without '=' elsewhere is skipped silently.
            if (at >= size && text != std::string::npos && line.compare(text, 2, "--") != 0 &&
                line[text] != '#')
                report(keyStart + text, "the line ends without \"=\" and a value: is the file cut short?");
            ++at;
            continue;
        }
        // Value: after '=' and any blanks or line breaks; quoted up to the closing quote, else up to ','.
        ++at;
        // Line breaks are skipped here too, so "key =\n value," is still one entry.
        while (at < size && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n'))
            ++at;
        std::string value;
        // A commented-out entry is still scanned to its comma, so its value is consumed, but it is
        // never stored or reported.
        const bool commentedOut = key.rfind("--", 0) == 0;
        if (at < size && data[at] == '"') {
            // A quoted value runs to the next quote, commas and line breaks included; with no
            // closing quote it runs to the end of the data.
            const char* closing = std::find(data + at + 1, data + size, '"');
            if (closing == data + size && !commentedOut)
                report(keyStart,
                       "the quoted value of \"" + key + "\" is never closed: is the file cut short?");
            value.assign(data + at + 1, closing);
            // Anything between the closing quote and the next comma is dropped; with no comma, at
            // goes past size and the loop ends.
            at = static_cast<size_t>(std::find(closing, data + size, ',') - data);
            at += 1; // the byte after the comma is skipped as well
        } else {
            // An unquoted value is taken exactly up to the comma, blanks included: "a = 1 ,"
            // stores "1 ".
            const char* comma = std::find(data + at, data + size, ',');
            value.assign(data + at, comma);
            if (!commentedOut) {
                if (comma == data + size)
                    report(keyStart,
                           "the entry \"" + key + "\" has no closing comma: is the file cut short?");
                else if (const size_t lineBreak = value.find('\n'); lineBreak != std::string::npos)
                    report(at + lineBreak + 1, "the entry \"" + key + "\" from line " +
                                                   std::to_string(LineAt(data, keyStart)) +
                                                   " runs on to this line: its closing comma is missing");
            }
            at = static_cast<size_t>(comma - data);
        }
        ++at;
        if (commentedOut)
            continue;
        // A key already in the set, from earlier in this text or from a previous load, keeps its
        // value.
        settings.SetIfAbsent(key, value);
    }
}

void LoadSettingsFile(hxCAttributeSet& settings, const std::string& path) {
    std::string contents;
    // A file that cannot be read adds nothing and reports nothing.
    if (!ReadDataFile(path, contents))
        return;
    std::vector<hxSSettingsDamage> damage;
    ParseSettingsText(settings, contents.data(), contents.size(), &damage);
    for (const hxSSettingsDamage& problem : damage)
        hxReport("%s:%d: %s\n", path.c_str(), problem.line, problem.message.c_str());
}

std::shared_ptr<hxIColour> GetSettingColour(const hxCAttributeSet& settings, const std::string& key,
                                            const std::string& defaultText) {
    // Falls back in steps: the stored value (or the default text), then the default text alone,
    // then opaque white when neither parses.
    std::shared_ptr<hxIColour> colour = ColourFromText(settings.GetString(key, defaultText));
    if (colour == nullptr)
        colour = ColourFromText(defaultText);
    return colour != nullptr ? colour : MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
}

std::string GetFirstSceneName(const std::string& folder) {
    hxCAttributeSet settings;
    // A fresh set is used, so nothing the caller loaded takes part; folder is joined directly and
    // must end with its separator.
    LoadSettingsFile(settings, folder + kAppSettingsFile);
    std::string name = settings.GetString("firstScene");
    // Worked trace: "scenes\garden\garden-ACT2.txt" becomes "scenes/garden/garden-ACT2.txt", then
    // "garden-ACT2.txt", then "garden-ACT2", then "garden".
    std::replace(name.begin(), name.end(), '\\', '/');
    size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    // Everything from the first "-ACT" on is cut; a name without it is kept whole.
    size_t act = name.find("-ACT");
    if (act != std::string::npos)
        name = name.substr(0, act);
    return name;
}
