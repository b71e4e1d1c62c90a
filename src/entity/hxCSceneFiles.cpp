/*
 * Resolves where one scene's files live and parses their text formats. The constructor fixes the
 * parameter file, scene folder and split folder once; the loaders then fetch files from those
 * paths and hand the bytes to the static parsers. The static rules turn layer-list lines into
 * records, strip naming markers from layer names, map names to image paths and reduce requested
 * scene names to folder names. The scene-chain search combines them with each scene's parameters.
 */
#include "entity/hxCSceneFiles.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCSaveText.h"
#include "platform/hxCFileListRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCTextureManager.h"
#include "platform/hxIStringTable.h"
#include "platform/hxSettingsText.h"

namespace {
// Tried in this order after the name itself; both placeholders take the scene name, so "garden"
// gives "scenes/garden/garden.txt".
const char* const kParameterFileFormats[] = {"scenes/%s/%s.txt", "scenes/%s/%s.lua"};
const char* const kSplitFolderName = "split";
const char* const kCommonMarker = "CMN-";
const char* const kActMarker = "ACT";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Replaces each "%s" with the scene name and copies every other character, including a lone "%".
std::string FormatScenePath(const char* format, const std::string& sceneName) {
    std::string path;
    for (const char* at = format; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] == 's') {
            path += sceneName;
            ++at;
        } else {
            path.push_back(*at);
        }
    }
    return path;
}

// The position of the first "-m" directly followed by a digit, if it is the first "-m" of the text.
size_t FindInstanceSuffix(const std::string& text) {
    // Only the first "-m" is checked: "a-mb-m1" gives no suffix because its first "-m" is followed
    // by "b".
    size_t at = text.find("-m");
    if (at != std::string::npos && at + 2 < text.size() && IsDigit(text[at + 2]))
        return at;
    return std::string::npos;
}

void Report(std::ostream* diagnostics, const std::string& fileName, int lineNumber, const std::string& what) {
    // A null stream silences the message.
    if (diagnostics != nullptr)
        *diagnostics << fileName << " line " << lineNumber << ": " << what << "\n";
}
} // namespace

hxCSceneFiles::hxCSceneFiles(const std::string& sceneName) {
    parameterFile = sceneName;
    // When neither the name nor the .txt path exists, the .lua path is kept even if it is missing
    // too, so later existence checks on GetParameterFile report the scene as absent.
    if (!FileExists(parameterFile, false)) {
        parameterFile = FormatScenePath(kParameterFileFormats[0], sceneName);
        if (!FileExists(parameterFile, false))
            parameterFile = FormatScenePath(kParameterFileFormats[1], sceneName);
    }
    size_t slash = parameterFile.rfind('/');
    // Example: "scenes/garden/garden.txt" gives "scenes/garden/"; a bare file name gives an empty
    // folder, so the split folder becomes "split/".
    sceneFolder = slash == std::string::npos ? std::string() : parameterFile.substr(0, slash + 1);

    splitFolder = sceneFolder + kSplitFolderName + "/";
    std::string languageCode;
    hxIStringTable* strings = hxGetStringTable();
    // The language folder, such as "scenes/garden/splitfr/", replaces the default only when it
    // holds its own layer list; otherwise "split/" is used.
    if (strings != nullptr && strings->GetAssetSuffix(languageCode) && !languageCode.empty()) {
        std::string localised = sceneFolder + kSplitFolderName + languageCode + "/";
        if (FileExists(localised + kLayerListName, false))
            splitFolder = localised;
    }
}

void hxCSceneFiles::LoadParameters(hxCAttributeSet& parameters) const {
    LoadSettingsFile(parameters, parameterFile);
}

int hxCSceneFiles::LoadTexturePages() const {
    hxCTextureManager* textures = hxGetTextureManager();
    int count = 0;
    // A null texture manager loads nothing and returns 0. Pages must be numbered without gaps:
    // with pages 0, 1 and 3 only two load.
    while (textures != nullptr) {
        std::string page = splitFolder + kTexturePageName + std::to_string(count) + ".txt";
        if (!FileExists(page, false))
            break;
        textures->LoadTexturePage(page);
        ++count;
    }
    return count;
}

std::vector<hxSLayerRecord> hxCSceneFiles::ReadLayerList() const {
    std::string contents;
    std::string path = GetLayerListPath();
    if (!ReadDataFile(path, contents))
        return {};
    // Diagnostics go to standard output, so a damaged list is reported but still gives every
    // record that could be read.
    return ParseLayerList(contents.data(), contents.size(), path, &std::cout);
}

bool hxCSceneFiles::SceneExists(const std::string& requested) {
    std::string sceneName;
    uint32_t act = 1;
    // The act number is not needed here; only the scene name decides.
    SplitSceneName(requested, sceneName, act);
    return !sceneName.empty() && FileExists(hxCSceneFiles(sceneName).GetParameterFile(), false);
}

std::string hxCSceneFiles::FindSceneNothingLeadsTo(const std::string& leftScene,
                                                   const std::string& firstScene,
                                                   const std::string& mapScene) {
    hxCFileListRT list;
    list.BuildList("scenes", "", false);
    std::set<std::string> scenes;
    // The scene being left, the first scene and the map count as led to from the start, so none of
    // them can be the result.
    std::set<std::string> ledTo = {ReduceToSceneName(leftScene), ReduceToSceneName(firstScene),
                                   ReduceToSceneName(mapScene)};
    for (const hxIFileList::Entry& entry : list.entries) {
        // Only folders directly under "scenes" count as scenes, and only when their parameter file
        // exists.
        if (!entry.isFolder || entry.directory != "scenes")
            continue;
        const hxCSceneFiles files(entry.name);
        if (!FileExists(files.GetParameterFile(), false))
            continue;
        scenes.insert(entry.name);
        hxCAttributeSet parameters;
        files.LoadParameters(parameters);
        // Every "ACT<n>NextLev" value of every scene marks its target, reduced the same way as the
        // seeds so paths and act suffixes compare as folder names.
        for (const auto& [key, value] : parameters.GetEntries())
            if (NextLevelKeyAct(key) >= 0)
                ledTo.insert(ReduceToSceneName(value));
    }
    std::string found;
    for (const std::string& scene : scenes) {
        if (ledTo.count(scene) != 0)
            continue;
        // A second unreached scene makes the answer ambiguous, so nothing is returned.
        if (!found.empty())
            return {};
        found = scene;
    }
    return found.empty() ? found : hxCSceneFiles(found).GetParameterFile();
}

int hxCSceneFiles::NextLevelKeyAct(const std::string& key) {
    static const std::string prefix = "ACT";
    static const std::string suffix = "NextLev";
    // The key must be longer than "ACT" plus "NextLev", so at least one character sits between
    // them: "ACTNextLev" gives -1 and "ACT2NextLev" gives 2.
    if (key.size() <= prefix.size() + suffix.size() || key.compare(0, prefix.size(), prefix) != 0 ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // At most nine digits keep stoi within int range; any non-digit, including a sign, gives -1.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(digits);
}

std::string hxCSceneFiles::ReduceToSceneName(std::string nameOrPath) {
    // Backslashes are turned into slashes first so both path styles lose their folders.
    std::replace(nameOrPath.begin(), nameOrPath.end(), '\\', '/');
    if (size_t slash = nameOrPath.rfind('/'); slash != std::string::npos)
        nameOrPath.erase(0, slash + 1);
    // The extension is cut before the act suffix: "garden-ACT2.txt" becomes "garden-ACT2", then
    // "garden".
    if (size_t dot = nameOrPath.rfind('.'); dot != std::string::npos)
        nameOrPath.erase(dot);
    if (size_t act = nameOrPath.find(kActSuffix); act != std::string::npos)
        nameOrPath.erase(act);
    return nameOrPath;
}

void hxCSceneFiles::SplitSceneName(const std::string& requested, std::string& sceneName,
                                   uint32_t& actNumber) {
    size_t act = requested.find(kActSuffix);
    if (act == std::string::npos) {
        sceneName = requested;
        actNumber = 1;
        return;
    }
    sceneName = requested.substr(0, act);
    // Skips the four characters of "-ACT"; "garden-ACT" and "garden-ACT-1" give act 0 because
    // ParseUnsigned reads no digits or a sign.
    actNumber = hxCSaveText::ParseUnsigned(std::string_view(requested).substr(act + 4));
}

std::vector<hxSLayerRecord> hxCSceneFiles::ParseLayerList(const char* data, size_t size,
                                                          const std::string& fileName,
                                                          std::ostream* diagnostics) {
    std::vector<hxSLayerRecord> records;
    std::string_view text(data, size);
    int lineNumber = 0;
    size_t at = 0;
    // Every physical line, blank or not, increments lineNumber so reports point at the line in the
    // file; a last line without a line feed is still read.
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Only the end is trimmed: leading blanks stay part of the layer name.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;

        size_t firstComma = line.find(',');
        if (firstComma == std::string_view::npos) {
            Report(diagnostics, fileName, lineNumber, "no comma after the layer name; layer skipped");
            continue;
        }
        hxSLayerRecord record;
        record.fileName = std::string(line.substr(0, firstComma));
        if (record.fileName.empty()) {
            Report(diagnostics, fileName, lineNumber, "empty layer name; layer skipped");
            continue;
        }
        std::string_view rest = line.substr(firstComma + 1);
        size_t secondComma = rest.find(',');
        // Example: "door.png,120,340" gives x 120 and y 340; without a second comma y is empty,
        // reported and read as 0; with a third comma y reads only the digits before it.
        std::string_view xText = rest.substr(0, secondComma);
        std::string_view yText =
            secondComma == std::string_view::npos ? std::string_view() : rest.substr(secondComma + 1);
        bool xIsNumber = false;
        bool yIsNumber = false;
        // ParseInt skips leading blanks, so "door.png, 12, 40" still reads both numbers.
        record.x = hxCSaveText::ParseInt(xText, &xIsNumber);
        record.y = hxCSaveText::ParseInt(yText, &yIsNumber);
        if (!xIsNumber)
            Report(diagnostics, fileName, lineNumber,
                   "x of " + record.fileName + " is not a number; placed at 0");
        if (!yIsNumber)
            Report(diagnostics, fileName, lineNumber,
                   "y of " + record.fileName + " is not a number; placed at 0");
        records.push_back(std::move(record));
    }
    return records;
}

std::string hxCSceneFiles::NormaliseLayerName(const std::string& fileName) {
    std::string name = fileName;
    // The extension is dropped first so the instance search cannot match inside it: "key-m2.png"
    // gives "key", and "a&b.png" gives "a/b".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    size_t instance = FindInstanceSuffix(name);
    if (instance != std::string::npos)
        name.erase(instance);
    std::replace(name.begin(), name.end(), '&', '/');
    return name;
}

hxSLayerMarkers hxCSceneFiles::ReadMarkers(const std::string& layerName) {
    hxSLayerMarkers markers;
    std::string name = layerName;
    // Leading markers are only read in the order "-", "+", "!": "+-lamp" sets remain and leaves
    // "-lamp" as the name.
    if (!name.empty() && name[0] == '-') {
        name.erase(0, 1);
        markers.unLinked = true;
    }
    if (!name.empty() && name[0] == '+') {
        name.erase(0, 1);
        markers.remain = true;
    }
    if (!name.empty() && name[0] == '!') {
        name.erase(0, 1);
        markers.journalTask = true;
    }
    size_t common = name.find(kCommonMarker);
    if (common != std::string::npos) {
        // Only the first "CMN-" is removed, its four characters exactly.
        name.erase(common, 4);
        markers.commonImage = true;
    }

    // The act marker: the first "ACT" followed by a digit, with its digits and one more character; otherwise
    // the first "ACT", if an "X" follows it, with the "X" and one more character.
    size_t act = name.find(kActMarker);
    // Skips each "ACT" not directly followed by a digit, so a word like "ACTIVE" earlier in the
    // name does not stop the search.
    while (act != std::string::npos && !(act + 3 < name.size() && IsDigit(name[act + 3])))
        act = name.find(kActMarker, act + 1);
    if (act != std::string::npos) {
        size_t digitsEnd = act + 3;
        while (digitsEnd < name.size() && IsDigit(name[digitsEnd]))
            ++digitsEnd;
        markers.actTrigger = true;
        markers.actValue = name.substr(act + 3, digitsEnd - (act + 3));
        // Removes "ACT", the digits and the one character after them when there is one:
        // "doorACT12_open" gives "dooropen" with actValue "12", and "doorACT3" gives "door".
        name.erase(act, std::min(name.size(), digitsEnd + 1) - act);
    } else {
        size_t first = name.find(kActMarker);
        // Only the first "ACT" is tested for "X"; "ACTX_lamp" loses five characters and becomes
        // "lamp" with an empty actValue.
        if (first != std::string::npos && first + 3 < name.size() && name[first + 3] == 'X') {
            markers.actTrigger = true;
            name.erase(first, std::min(name.size(), first + 5) - first);
        }
    }
    markers.name = name;
    return markers;
}

std::string hxCSceneFiles::GetLayerImagePath(const std::string& splitFolder, const std::string& fileName) {
    size_t common = fileName.find(kCommonMarker);
    // Layers without "CMN-" keep their full file name, instance suffix included.
    if (common == std::string::npos)
        return splitFolder + fileName;
    std::string name = fileName;
    name.erase(common, 4);
    size_t instance = FindInstanceSuffix(name);
    if (instance != std::string::npos) {
        size_t dot = name.rfind('.');
        // The instance suffix runs up to the extension: "CMN-vase-m3.png" becomes "vase.png" and
        // so "common/vase.png".
        size_t end = (dot != std::string::npos && dot > instance) ? dot : name.size();
        name.erase(instance, end - instance);
    }
    return kCommonFolder + name;
}

bool hxCSceneFiles::NamesMatch(const std::string& first, const std::string& second) {
    if (first == second)
        return true;
    size_t firstDash = first.rfind('-');
    size_t secondDash = second.rfind('-');
    // The tail includes the "-": "door-1" and "key-1" match through "-1", and two different names
    // without any "-" match because both tails are empty.
    std::string_view firstTail =
        firstDash == std::string::npos ? std::string_view() : std::string_view(first).substr(firstDash);
    std::string_view secondTail =
        secondDash == std::string::npos ? std::string_view() : std::string_view(second).substr(secondDash);
    return firstTail == secondTail;
}

std::string hxCSceneFiles::GetFolderBeforeSplit(const std::string& folder) {
    // Cuts at the first "split" anywhere in the path: "scenes/garden/split/" gives
    // "scenes/garden/", and a path without it is returned unchanged.
    size_t split = folder.find(kSplitFolderName);
    return split == std::string::npos ? folder : folder.substr(0, split);
}
