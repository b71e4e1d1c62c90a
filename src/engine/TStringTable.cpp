/*
 * Builds the key-to-text tables from line-based "key = value" files and answers lookups.
 * LoadFolder reads each ".txt" file lying directly inside a folder and hands its text to
 * ParseText, which fills a map and a list of KeyPlace records. The default texts come from
 * "assets/strings", and a chosen language comes from one sub-folder of it; the two are kept in
 * separate maps. GetText looks in the language map first, then in the default one, and otherwise
 * returns kMissingMarker. Reload clears the default tables, reads them again, then selects the
 * stored language folder once more, which refills the language tables.
 */
#include "engine/TStringTable.h"

#include <vector>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"

namespace RT50 {

namespace {
constexpr const char* kStringsFolder = "assets/strings";
constexpr const char* kTableExtension = ".txt";
constexpr const char* kAssetsPrefix = "assets/";

// Strips blanks from both ends but not '\n', which ParseText has already split on; a line holding
// only blanks becomes empty. Example: tab, space, "key", carriage return gives "key".
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// "\n" becomes a line break and "\\" a backslash; any other backslash stays as it is.
std::string Unescape(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Pairs are consumed left to right, so backslash, backslash, n gives one backslash
        // followed by a plain n, not a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            result += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // A suffix longer than text is a mismatch, and it is tested first so that the compare offset
    // cannot wrap below zero.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

int TStringTable::LoadFolder(const std::string& folder, std::map<std::string, std::string>& table,
                             std::vector<KeyPlace>& places) {
    // Counts only files opened and parsed, so zero means the folder held no readable table file;
    // files that fail to open are reported and not counted.
    int filesRead = 0;
    const std::string prefix = std::string(kAssetsPrefix);
    for (const std::string& path : EnumerateFiles(folder)) {
        // The name relative to folder: one still holding a '/' lies in a sub-folder, such as a
        // language folder, and is skipped, as is any file not ending in ".txt".
        std::string name = path.substr(folder.size() + 1);
        if (name.find('/') != std::string::npos || !EndsWith(name, kTableExtension))
            continue;
        TFile file;
        if (!file.Open(path, TFile::Mode::Read)) {
            Internal::Report("string table: cannot read " + path);
            continue;
        }
        // The buffer is sized from the file size and then cut down to the bytes actually read.
        std::string text(static_cast<size_t>(file.GetSize()), '\0');
        text.resize(static_cast<size_t>(file.Read(text.data(), file.GetSize())));
        // Diagnostics and KeyPlace records name the file by its path with the "assets/" prefix
        // removed.
        ParseText(text, path.substr(prefix.size()), table, places);
        ++filesRead;
    }
    return filesRead;
}

void TStringTable::LoadFromDataFolder() {
    LoadFolder(kStringsFolder, texts, keyPlaces);
}

void TStringTable::Reload() {
    texts.clear();
    keyPlaces.clear();
    LoadFromDataFolder();
    // Copied because SetLanguageFolder clears languageFolder before it reads the folder again.
    const std::string language = languageFolder;
    if (!language.empty())
        SetLanguageFolder(language);
}

void TStringTable::LoadText(const std::string& text, const std::string& name) {
    ParseText(text, name, texts, keyPlaces);
}

bool TStringTable::SetLanguageFolder(const std::string& folder) {
    // All language state is cleared first, so a rejected or failed call leaves only the default
    // texts in use.
    languageTexts.clear();
    languageKeyPlaces.clear();
    languageFolder.clear();
    // Only a plain folder name: the language never reaches outside "strings/".
    if (folder.empty() || folder.find_first_of("/\\.") != std::string::npos)
        return folder.empty();
    if (LoadFolder(std::string(kStringsFolder) + "/" + folder, languageTexts, languageKeyPlaces) == 0) {
        Internal::Report("string table: no table files in strings/" + folder + "/");
        return false;
    }
    languageFolder = folder;
    return true;
}

void TStringTable::LoadLanguageText(const std::string& text, const std::string& name) {
    ParseText(text, name, languageTexts, languageKeyPlaces);
}

void TStringTable::ParseText(const std::string& text, const std::string& name,
                             std::map<std::string, std::string>& table, std::vector<KeyPlace>& places) {
    size_t start = 0;
    // A UTF-8 byte order mark at the start is not part of the first key.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    // Every line after the mark is counted, blank and comment lines included, so reported numbers
    // match the file; because Trim removes '\r', files with CRLF line ends parse the same way.
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // After trimming, blank lines and lines starting with '#' are skipped as comments.
        if (line.empty() || line[0] == '#')
            continue;
        size_t equals = line.find('=');
        // With no '=', or with only blanks before it, the key is empty; the report then names
        // which of the two cases was met.
        std::string key = equals == std::string::npos ? std::string() : Trim(line.substr(0, equals));
        if (key.empty()) {
            Internal::Report(
                name + ":" + std::to_string(lineNumber) +
                (equals == std::string::npos ? ": malformed line, no '='" : ": malformed line, no key"));
            continue;
        }
        // emplace leaves an existing key untouched, so the first definition read wins, yet the
        // later one still gets a KeyPlace record. Example: a value written as A, backslash, n, B
        // is stored as A, a line break and B.
        table.emplace(key, Unescape(Trim(line.substr(equals + 1))));
        places.push_back({key, name, lineNumber});
    }
}

bool TStringTable::Has(const std::string& key) const {
    return languageTexts.count(key) != 0 || texts.count(key) != 0;
}

std::string TStringTable::GetText(const std::string& key) {
    if (auto chosen = languageTexts.find(key); chosen != languageTexts.end())
        return chosen->second;
    auto found = texts.find(key);
    if (found != texts.end())
        return found->second;
    // Each missing key is reported once. In quiet mode nothing is recorded, so after quiet is
    // turned off a key is still reported the first time it is missed.
    if (!quiet && !reportedMissing[key]) {
        reportedMissing[key] = true;
        Internal::Report("string table: no text for key \"" + key + "\"");
    }
    return kMissingMarker;
}

void TStringTable::SetQuiet(bool quietMode) {
    quiet = quietMode;
}

TStringTable& GetStringTable() {
    // Built on the first call, with the default texts already loaded, and kept for the rest of the
    // program; C++ runs this initialiser only once, even when several threads make the first call.
    static TStringTable* table = [] {
        auto* made = new TStringTable();
        made->LoadFromDataFolder();
        return made;
    }();
    return *table;
}

} // namespace RT50
