/*
 * Checks a game's data folder without showing a window. CheckFromCommandLine starts the engine
 * headless, runs Check and prints each problem as "file:line: message" followed by a count,
 * returning 0 for none, 1 for some and 2 when the engine does not start. Check sends every engine
 * report line into a collected list and builds the services the readers need as start-up builds
 * them. It then runs the checks in an order that matters: settings, string tables, layouts,
 * scenes, reachability and every file. RunReader turns a reader's lines into problems, while
 * reportedMissing, checkedFonts and checkedStyleEntries keep one fault from being reported twice.
 */
#include "app/hxCContentChecker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "app/hxCGame.h"
#include "app/hxCTestLoadLevels.h"
#include "app/hxCTextFitChecker.h"
#include "app/hxTitle.h"
#include "core/hxCoreRegistry.h"
#include "engine/TAnimation.h"
#include "engine/TAudio.h"
#include "engine/TEngine.h"
#include "engine/TFile.h"
#include "engine/TFont.h"
#include "engine/TOggPages.h"
#include "engine/TOptions.h"
#include "engine/TStringTable.h"
#include "engine/TTexture.h"
#include "engine/TVideoWindowRT.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxIComponentFactory.h"
#include "entity/hxTypeHash.h"
#include "frontend/hxCFrontEnd.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCLayoutTokeniser.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCFileListRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxCTextureManager.h"
#include "platform/hxCTextureRT.h"
#include "platform/hxCThreadManager.h"
#include "platform/hxIPlatform.h"
#include "platform/hxISprite.h"
#include "platform/hxSettingsText.h"
#include "play/hxCEntityManager.h"
#include "play/hxCMiniGameController.h"

namespace {
// Every ".txt" file under this folder except kAdvertList is treated as a layout by CheckLayouts.
constexpr const char* kLayoutFolder = "gui/layouts";
constexpr const char* kScenesFolder = "scenes";
// Files under the layout folder that are no layouts: the advert buttons' web addresses.
constexpr const char* kAdvertList = "gui/layouts/menus/adverts.txt";

// Layouts the game opens by their name.
const char* const kLayoutsOpenedByName[] = {
    hxCFrontEnd::kSplashLayout,       hxCFrontEnd::kMainMenuLayout,   hxCFrontEnd::kQuitLayout,
    hxCFrontEnd::kChoosePlayerLayout, hxCFrontEnd::kNewPlayerLayout,  hxCFrontEnd::kConfirmLayout,
    hxCFrontEnd::kInfoBoxLayout,      hxCFrontEnd::kHighScoresLayout, hxCHOGScreenFade::kLayoutFile,
};

// Layout attributes whose value is an image file.
constexpr const char* kImageKeys[] = {
    "image",   "imageUp",     "imageOver",    "imageDown",   "imageFill",     "imageOff",  "imageOffOver",
    "imageOn", "imageOnOver", "imageBarLeft", "imageBarMid", "imageBarRight", "imageKnob", "imageKnobActive"};

// Application settings that name a sound.
constexpr const char* kSoundSettings[] = {"sfxCollectHOGList", "sfxSkillGame",         "sfxJigsawDropInPlace",
                                          "sfxJigsawDropMiss", "sfxFlipsawPlacePiece", "sfxRotateTurnPiece",
                                          "sfxPairsTurnCard",  "sfxPairsMatchCards",   "sfxPairsNoMatch",
                                          "sfxDiffFindDiff",   "sfxDiffMissedClick",   "sfxJtdFindNextDot"};
// Settings read as colours; each must pass IsColourText, eight hexadecimal digits.
constexpr const char* kColourSettings[] = {"listCol", "collectedCol", "obscuredCol", "instInvCol"};

// Scene parameters that name a layout, and those that name a sound.
constexpr const char* kLayoutParameters[] = {"GUI", "GUI2", "congratsLayoutFile", "rewardLayoutFile"};
constexpr const char* kSoundParameters[] = {"music", "ambient"};
// Screens a next level may name instead of a scene.
constexpr const char* kFrontEndScreens[] = {"highScoreScreen", "mainMenu"};

// Component classes whose layers are items to find: on the find list, or picked for it.
constexpr const char* kItemClasses[] = {"hxCCollectionListComponent", "hxCRandomSelectionComponent"};

// Diagnostic lines of the readers that are problems (the others tell what the game does).
constexpr const char* kProblemPrefixes[] = {"Layout ",        "image: ", "texture page: ", "Sound ",
                                            "string table: ", "file: ",  "Scene ",         "animation: ",
                                            "movie: ",        "font: "};
// Those whose readers name the damaged file (and line) themselves after the prefix.
constexpr const char* kPlacedPrefixes[] = {"Layout ", "texture page: ", "animation: ", "movie: ", "font: "};

// Only the last end.size() characters are compared; an end longer than the text gives false rather
// than an out-of-range compare.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// rfind starting at position 0 can only match at index 0, so this is a prefix test that never
// searches the rest of the text.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

std::string ReadText(const std::string& path) {
    std::string text;
    ReadDataFile(path, text);
    return text;
}

// Splits "file:line" into its parts; false when the text has no line number after its last colon.
bool SplitFileAndLine(const std::string& text, std::string& file, int& line) {
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 >= text.size())
        return false;
    const std::string number = text.substr(colon + 1);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    file = text.substr(0, colon);
    line = std::stoi(number);
    return true;
}

// The line of text on which the first line beginning with start lies (0 when none does).
int LineStartingWith(const std::string& text, const std::string& start) {
    // Lines count from 1, so 0 can mean "none"; e.g. the text "a\nb,c" with start "b," gives 2.
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (StartsWith(line, start))
            return number;
    }
    return 0;
}
} // namespace

// ---- running the check ----

namespace {
// "file:line: what", the form in which readers name the place of a problem themselves.
bool SplitPlacedLine(const std::string& text, std::string& file, int& line, std::string& what) {
    // The first colon ends the file name, and a blank before it marks prose rather than a place,
    // so "Scene x: y" is rejected.
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || text.find(' ') < colon)
        return false;
    size_t digits = colon + 1;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    // One to eight digits must follow the colon, then ": " right after them, which keeps stoi
    // within int range: "a.txt:12: bad" gives a.txt, 12 and "bad", while "a.txt:12 bad" and
    // "a.txt:: bad" give false.
    if (digits == colon + 1 || digits + 1 >= text.size() || text[digits] != ':' || text[digits + 1] != ' ' ||
        digits - colon > 9)
        return false;
    file = text.substr(0, colon);
    line = std::stoi(text.substr(colon + 1, digits - colon - 1));
    what = text.substr(digits + 2);
    return true;
}

// Eight hexadecimal digits, blanks allowed around them.
bool IsColourText(const std::string& text) {
    // Only blanks and tabs are trimmed: " FF00FFAA " passes, while seven or nine digits or a "#"
    // in front fail; an empty or all-blank text gives npos and fails.
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos || last - first + 1 != 8)
        return false;
    for (size_t at = first; at <= last; ++at)
        if (!std::isxdigit(static_cast<unsigned char>(text[at])))
            return false;
    return true;
}

} // namespace

// Start-up diagnostics are held back and printed only when the engine fails to start, so a clean
// start prints nothing before the problems.
int hxCContentChecker::CheckFromCommandLine(const RT50::TOptions& commandLine) {
    RT50::TOptions options = commandLine;
    // Only a copy of the options is changed, so the caller's command line stays as given.
    options.headless = true;
    options.frames = 0;
    std::vector<std::string> startUpLines;
    RT50::SetReportSink([&startUpLines](const std::string& line) { startUpLines.push_back(line); });
    const bool started = RT50::StartEngine(options);
    // The start-up sink is removed before Check installs its own.
    RT50::SetReportSink(nullptr);
    if (!started) {
        for (const std::string& line : startUpLines)
            RT50::ReportLine(line);
        return 2;
    }
    hxCContentChecker checker;
    checker.Check();
    // Check removed its sink at its end, so the problems below reach the normal report output
    // instead of the collected list.
    RT50::StopEngine();
    for (const Problem& problem : checker.GetProblems())
        RT50::ReportLine(Format(problem));
    // The summary names the data folder and the count, with "problem" only for exactly one.
    RT50::ReportLine("check: " + RT50::GetDataFolder() + ": " + std::to_string(checker.GetProblems().size()) +
                     (checker.GetProblems().size() == 1 ? " problem" : " problems"));
    return checker.GetProblems().empty() ? 0 : 1;
}

std::string hxCContentChecker::Format(const Problem& problem) {
    if (problem.line > 0)
        return problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
    return problem.file + ": " + problem.message;
}

void hxCContentChecker::Check() {
    // From here on every engine report line goes into collected, which RunReader reads after each
    // reader.
    RT50::SetReportSink([this](const std::string& line) { collected.push_back(line); });
    RT50::InitAudio(RT50::TAudioOutput::Silent);

    // The services the readers use, built as start-up builds them.
    hxCCoreRegistry& core = hxGetCore();
    // Each service set here with new is taken back and deleted at the end; the window manager is
    // deleted before the GUI scene it was built with is released.
    core.threadManager.Set(new hxCThreadManager());
    const std::unique_ptr<hxCGame> game = hxCreateTitleGame();
    game->CreateFactories();
    core.textureManager.Set(new hxCTextureManager());
    core.stringTable.Set(new hxCStringTableRT(hxGetPlatform()->GetEngineStringTable()));
    auto guiScene = std::make_shared<hxCSceneRT>();
    hxSetGuiScene(guiScene.get());
    core.windowManager.Set(new hxCWindowManager(guiScene));
    // Lines reported while the services were built are dropped, so they are not charged to the
    // first reader.
    collected.clear();

    // CheckAppSettings fills appSettings, whose first scene CheckReachableScenes reads;
    // CheckScenes fills scenes and sceneLinks for the same check; CheckEveryImageAndSound comes
    // last so that images already reported missing where they are named are skipped.
    CheckAppSettings();
    CheckStringTables();
    CheckLayouts();
    CheckScenes();
    CheckReachableScenes();
    CheckEveryImageAndSound();

    delete core.windowManager.Take();
    hxSetGuiScene(nullptr);
    guiScene.reset();
    hxCGame::DeleteContentServices();
    delete core.textureManager.Take();
    delete core.threadManager.Take();
    RT50::SetReportSink(nullptr);
}

// ---- reporting ----

void hxCContentChecker::Report(const std::string& file, int line, const std::string& message) {
    // Problems keep the order in which they were found; duplicates are kept out by the callers'
    // sets, not here.
    problems.push_back({file, line, message});
}

// Runs one reader with a fresh collection and turns each line it reported into a problem,
// returning how many became problems. A line with a problem prefix is placed at the file it names
// when that file exists, and otherwise at where and line. A line with no such prefix counts only
// in the "file:line: what" form naming an existing file; the rest tell what the game does and are
// dropped.
int hxCContentChecker::RunReader(const std::string& where, int line, const std::function<void()>& reader) {
    collected.clear();
    reader();
    std::vector<std::string> lines;
    // Swapping the lines out leaves collected empty for the next reader.
    lines.swap(collected);
    int reported = 0;
    for (const std::string& text : lines) {
        const char* const* prefix =
            std::find_if(std::begin(kProblemPrefixes), std::end(kProblemPrefixes),
                         [&text](const char* candidate) { return StartsWith(text, candidate); });
        if (prefix == std::end(kProblemPrefixes)) {
            // A reader's "file:line: what" names its place itself.
            std::string file;
            int lineNumber = 0;
            std::string what;
            // FileExists keeps prose that merely looks like "word:12: text" from being taken as a
            // place.
            if (SplitPlacedLine(text, file, lineNumber, what) && FileExists(file, false)) {
                Report(file, lineNumber, what);
                ++reported;
            }
            continue;
        }
        ++reported;
        // "Layout file:line: what" and "texture page: file:line: what" name their place themselves.
        const std::string rest = text.substr(std::string(*prefix).size());
        const size_t separator = rest.find(": ");
        std::string file;
        int fileLine = 0;
        const bool placed =
            std::any_of(std::begin(kPlacedPrefixes), std::end(kPlacedPrefixes),
                        [&text](const char* candidate) { return StartsWith(text, candidate); });
        if (placed && separator != std::string::npos) {
            const std::string place = rest.substr(0, separator);
            if (!SplitFileAndLine(place, file, fileLine))
                file = place;
            if (FileExists(file, false)) {
                // "file: line N: what" (the animation reader's form) is "file:N: what" here.
                std::string what = rest.substr(separator + 2);
                const size_t lineEnd = what.find(": ");
                std::string lineWord;
                if (fileLine == 0 && StartsWith(what, "line ") && lineEnd != std::string::npos &&
                    SplitFileAndLine("line:" + what.substr(5, lineEnd - 5), lineWord, fileLine))
                    what.erase(0, lineEnd + 2);
                Report(file, fileLine, what);
                continue;
            }
        }
        // An image the checker already reported as missing where it is named is not reported again.
        if (StartsWith(text, "image: cannot load ")) {
            const std::string path = text.substr(std::string("image: cannot load ").size());
            // The file name ends at the first ": " after the prefix, e.g. "image: cannot load
            // a.png: bad header" gives a.png; it is remembered, so later lines for the same file
            // are dropped too.
            const std::string file = path.substr(0, path.find(": "));
            if (reportedMissing.count(file) != 0) {
                // The line was already counted above, so the count is taken back.
                --reported;
                continue;
            }
            reportedMissing.insert(file);
        }
        // A line whose place is unknown, or whose named file does not exist, is charged to the
        // caller's where and line, with its prefix kept in the message.
        Report(where, line, text);
    }
    return reported;
}

// For the key "music", the line "  music = a.ogg" matches, while "mymusic=a" (a letter before it)
// and "music_2=a" (no "=" after the blanks) do not; every occurrence on a line is tried before the
// next line. 0 means the key was not found, and Format then prints no line.
int hxCContentChecker::LineOfSettingsKey(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // The key stands at the start of the line or after a blank or comma, and only blanks lie between
        // it and its "=".
        for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
            if (at > 0 && !std::isspace(static_cast<unsigned char>(line[at - 1])) && line[at - 1] != ',')
                continue;
            size_t after = at + key.size();
            while (after < line.size() && std::isspace(static_cast<unsigned char>(line[after])))
                ++after;
            if (after < line.size() && line[after] == '=')
                return number;
        }
    }
    return 0;
}

// A missing path is recorded in reportedMissing, so a later "cannot load" line for it and the
// final pass over every image skip it.
bool hxCContentChecker::CheckFileExists(const std::string& path, const std::string& where, int line,
                                        const char* what) {
    if (FileExists(path, false))
        return true;
    Report(where, line, std::string(what) + " " + path + " does not exist");
    reportedMissing.insert(path);
    return false;
}

void hxCContentChecker::CheckSound(const std::string& path, const std::string& where, int line) {
    if (!CheckFileExists(path, where, line, "sound"))
        return;
    std::shared_ptr<RT50::TSound> sound;
    const int readerLines = RunReader(where, line, [&sound, &path] { sound = RT50::LoadSound(path); });
    // A sound that failed to load is called not Ogg Vorbis only when the reader said nothing; when
    // the reader did report, its lines already stand as problems.
    if (!sound && readerLines == 0)
        Report(where, line, "sound " + path + " is not an Ogg Vorbis file");
}

void hxCContentChecker::CheckLayoutFile(const std::string& path, const std::string& where, int line) {
    CheckFileExists(path, where, line, "layout");
}

std::string hxCContentChecker::ReduceToSceneName(std::string nameOrPath) {
    return hxCSceneFiles::ReduceToSceneName(std::move(nameOrPath));
}

// The act part of the name is split off and ignored; an empty result means either no scene name or
// no parameter file, and callers treat both as a scene that does not exist.
std::string hxCContentChecker::FindSceneParameterFile(const std::string& nameOrPath) {
    std::string sceneName;
    uint32_t act = 0;
    hxCSceneFiles::SplitSceneName(nameOrPath, sceneName, act);
    if (sceneName.empty())
        return "";
    const hxCSceneFiles files(sceneName);
    return FileExists(files.GetParameterFile(), false) ? files.GetParameterFile() : "";
}

// ---- application settings ----

void hxCContentChecker::CheckAppSettings() {
    const std::string file = kAppSettingsFile;
    // A missing settings file is reported once, and none of the settings below are checked.
    if (!FileExists(file, false)) {
        Report(file, 0, "the application settings file does not exist; every setting takes its default");
        return;
    }
    const std::string text = ReadText(file);
    std::vector<hxSSettingsDamage> damage;
    // Damage found by the parser is reported at the parser's own line numbers.
    ParseSettingsText(appSettings, text.data(), text.size(), &damage);
    for (const hxSSettingsDamage& problem : damage)
        Report(file, problem.line, problem.message);
    const std::string firstScene = appSettings.GetString(hxCHOGCore::kFirstSceneSetting);
    if (firstScene.empty())
        Report(file, 0, "\"firstScene\" is not set: a new game has no scene to start");
    else if (FindSceneParameterFile(firstScene).empty())
        Report(file, LineOfSettingsKey(text, "firstScene"), "first scene " + firstScene + " does not exist");
    for (const char* key : kSoundSettings) {
        if (appSettings.Has(key))
            CheckSound(appSettings.GetString(key), file, LineOfSettingsKey(text, key));
    }
    for (const char* key : kColourSettings) {
        if (!appSettings.Has(key))
            continue;
        if (!IsColourText(appSettings.GetString(key)))
            Report(file, LineOfSettingsKey(text, key),
                   std::string(key) + " \"" + appSettings.GetString(key) + "\" is not a colour RRGGBBAA");
    }
    // An unset or empty base falls back to the built-in one; with no count set, GetInt's default
    // of 3 checks congrats1.png to congrats3.png in gui/graphics/panels.
    const std::string imageBase = appSettings.GetString("wellDoneImageBase").empty()
                                      ? "gui/graphics/panels/congrats"
                                      : appSettings.GetString("wellDoneImageBase");
    for (int number = 1; number <= appSettings.GetInt("wellDoneNumImages", 3); ++number)
        CheckFileExists(imageBase + std::to_string(number) + ".png", file,
                        LineOfSettingsKey(text, "wellDoneImageBase"), "well-done picture");
    const std::string soundBase = appSettings.GetString("wellDoneSoundBase").empty()
                                      ? "audio/sfx/congratulations"
                                      : appSettings.GetString("wellDoneSoundBase");
    // By default this checks audio/sfx/congratulations1.ogg and congratulations2.ogg, each through
    // CheckSound.
    for (int number = 1; number <= appSettings.GetInt("wellDoneNumSounds", 2); ++number)
        CheckSound(soundBase + std::to_string(number) + ".ogg", file,
                   LineOfSettingsKey(text, "wellDoneSoundBase"));
}

// ---- string tables ----

void hxCContentChecker::CheckStringTables() {
    RT50::TStringTable table;
    // The table's own load diagnostics become problems charged to "strings" with no line.
    RunReader("strings", 0, [&table] { table.LoadFromDataFolder(); });
    CheckLanguages(table);
}

void hxCContentChecker::CheckLanguages(const RT50::TStringTable& defaults) {
    // Every key of the default tables needs a text in each other language, or a player of that language
    // reads it in English.
    for (int language = 1; language < hxCStringTableRT::kLanguageCount; ++language) {
        RT50::TStringTable translation;
        translation.SetLanguageFolder(hxCStringTableRT::kLanguages[language].stringFolder);
        std::set<std::string> translated;
        for (const RT50::TStringTable::KeyPlace& place : translation.GetLanguageKeyPlaces())
            translated.insert(place.key);
        const std::string folder =
            std::string("strings/") + hxCStringTableRT::kLanguages[language].stringFolder;
        for (const RT50::TStringTable::KeyPlace& place : defaults.GetKeyPlaces())
            if (translated.count(place.key) == 0)
                Report(place.file, place.line,
                       "the text \"" + place.key + "\" has no translation in " + folder + "/");
    }
}

// ---- layouts ----

void hxCContentChecker::CheckLayouts() {
    // Layouts the game opens by a fixed name are only checked for existence here; those under the
    // layout folder are also built below.
    for (const char* layout : kLayoutsOpenedByName)
        if (!FileExists(layout, false))
            Report(layout, 0, "the game opens this layout, but it does not exist");

    std::vector<std::string> layouts;
    for (const std::string& path : RT50::EnumerateFiles(kLayoutFolder))
        if (EndsWith(path, ".txt") && path != kAdvertList)
            layouts.push_back(path);

    // Files read only through include are fragments, not windows: they are checked where they are included.
    std::set<std::string> included;
    for (const std::string& layout : layouts) {
        hxCLayoutTokeniser tokeniser(
            [](const std::string& path, std::string& contents) { return ReadDataFile(path, contents); },
            [](const std::string& path) { return path; });
        const std::string text = ReadText(layout);
        RunReader(layout, 0, [&] { tokeniser.Tokenise(text.data(), text.size(), layout); });
        ScanLayoutTokens(tokeniser, layout);
        // The first file name is the layout itself, so only the files it includes are marked; a
        // file included by any layout is never built on its own.
        included.insert(tokeniser.GetFileNames().begin() + 1, tokeniser.GetFileNames().end());
    }
    // The string tables' own faults are reported by CheckStringTables: their diagnostics are not collected
    // again here.
    textFit = std::make_unique<hxCTextFitChecker>(
        [this](const std::string& file, int line, const std::string& message) {
            Report(file, line, message);
        });
    collected.clear();
    for (const std::string& layout : layouts)
        if (included.count(layout) == 0)
            BuildLayout(layout);
}

void hxCContentChecker::ScanLayoutTokens(const hxCLayoutTokeniser& tokeniser, const std::string& layout) {
    RT50::TStringTable& strings = hxGetPlatform()->GetEngineStringTable();
    // Each key selects at most one check, tried in this order; an empty value is skipped, so an
    // attribute left blank is not reported as a missing file.
    auto checkValue = [&](const std::string& key, const std::string& value, const std::string& file,
                          int line) {
        if (value.empty())
            return;
        if (key == "text" && !strings.Has(value))
            Report(file, line, "text key \"" + value + "\" has no text in the string table");
        else if (std::find(std::begin(kImageKeys), std::end(kImageKeys), key) != std::end(kImageKeys))
            CheckFileExists(value, file, line, "image");
        else if (key == "script")
            CheckAnimationFile(value, file, line);
        else if (key == "lua" || key == "scoreParticle")
            CheckParticleScript(value, file, line);
        else if (key == "movie")
            CheckMovie(value, file, line);
        else if (key == "font")
            CheckFont(value, file, line);
    };
    // The layout's own entries (an included file is scanned as a file of its own).
    for (const hxSLayoutToken& token : tokeniser.GetTokens())
        if (token.file == 0 && token.HasValue())
            checkValue(token.key, token.StoredValue(), layout, token.line);
    // Style entries are reported where they are written, in this layout or in a file it includes; a style
    // file included by many layouts is checked once.
    for (const hxSLayoutToken& token : tokeniser.GetStyleTokens()) {
        const std::string& file = token.file == 0 ? layout : tokeniser.GetFileName(token.file);
        // The set's key is file, line and key together, so two entries on one line with different
        // keys are both checked.
        if (token.HasValue() && checkedStyleEntries.insert({file, token.line, token.key}).second)
            checkValue(token.key, token.StoredValue(), file, token.line);
    }
}

// Opens the layout as the game does, under the root window, so its readers' lines become problems
// of this layout; the window's text is checked for fit before it closes.
void hxCContentChecker::BuildLayout(const std::string& layout) {
    hxCWindowManager* windows = hxGetWindowManager();
    hxCWindow* root = hxGetRootWindow();
    RunReader(layout, 0, [&] {
        if (hxCWindow* window = windows->OpenLayout(layout, true, root); window != nullptr && textFit)
            textFit->CheckWindow(*window, layout);
        // Menus may open further windows as they are set up (the main menu with no player asks for one).
        for (int round = 0; round < 4; ++round) {
            windows->AttachPendingWindows();
            for (const auto& child : root->GetChildren())
                child->MarkForClose(false);
            root->DeleteChildren();
        }
    });
}

// ---- readers still growing ----

void hxCContentChecker::CheckAnimationFile(const std::string& path, const std::string& where, int line) {
    // Only an existing animation file is loaded, and its reader's lines are charged to where it is
    // named.
    if (CheckFileExists(path, where, line, "animation file"))
        RunReader(where, line, [&path] { RT50::TAnimation::Load(path); });
}

void hxCContentChecker::CheckParticleScript(const std::string& path, const std::string& where, int line) {
    CheckFileExists(path, where, line, "particle script");
}

void hxCContentChecker::CheckMovie(const std::string& path, const std::string& where, int line) {
    if (!CheckFileExists(path, where, line, "movie"))
        return;
    // The player stops at a cut or a damaged page without a word: the pages are checked first.
    std::string problem;
    // A movie whose pages fail is reported at its own file, not where it is named, and is not
    // opened.
    if (!RT50::CheckOggPages(RT50::ResolvePath(path), "Ogg Theora", problem)) {
        Report(path, 0, "the movie is " + problem);
        return;
    }
    // A temporary video window opens the movie, so the player's reader lines are charged to where
    // the movie is named.
    RunReader(where, line, [&path] { RT50::TVideoWindowRT().OpenMovie(path, false); });
}

void hxCContentChecker::CheckCursorFile(const std::string& path, const std::string& where, int line) {
    CheckFileExists(path, where, line, "cursor file");
}

void hxCContentChecker::CheckFont(const std::string& path, const std::string& where, int line) {
    // Fonts are asked for by their ".ttf" name and read from the ".mvec" file of the same stem.
    const size_t dot = path.rfind('.');
    const std::string file = (dot == std::string::npos ? path : path.substr(0, dot)) + ".mvec";
    // checkedFonts is filled only for a font file that exists, so each one is read once, however
    // many layouts name it.
    if (!CheckFileExists(file, where, line, "font") || !checkedFonts.insert(file).second)
        return;
    std::string problem;
    if (!RT50::CheckFontFile(file, problem))
        Report(file, 0, "the font is " + problem);
}

// ---- scenes ----

void hxCContentChecker::CheckScenes() {
    // Only direct subfolders of the scenes folder count as scenes; their names fill scenes, which
    // CheckReachableScenes also reads.
    hxCFileListRT list;
    list.BuildList(kScenesFolder, "", false);
    for (const hxIFileList::Entry& entry : list.entries)
        if (entry.isFolder && entry.directory == kScenesFolder)
            scenes.insert(entry.name);
    for (const std::string& scene : scenes)
        CheckScene(scene);
}

void hxCContentChecker::CheckScene(const std::string& sceneName) {
    const hxCSceneFiles files(sceneName);
    const std::string parameterFile = files.GetParameterFile();
    // The message names both files the scene may use, e.g. "garden.txt or garden.lua" for a folder
    // named garden.
    if (!FileExists(parameterFile, false)) {
        Report(std::string(kScenesFolder) + "/" + sceneName, 0,
               "the scene has no parameter file (" + sceneName + ".txt or " + sceneName + ".lua)");
        return;
    }
    const std::string parameterText = ReadText(parameterFile);
    hxCAttributeSet parameters;
    RunReader(parameterFile, 0, [&files, &parameters] { files.LoadParameters(parameters); });
    // A layout parameter is checked whenever it is present, even when empty, while a sound
    // parameter left empty is skipped.
    for (const char* key : kLayoutParameters)
        if (parameters.Has(key))
            CheckLayoutFile(parameters.GetString(key), parameterFile, LineOfSettingsKey(parameterText, key));
    for (const char* key : kSoundParameters)
        if (!parameters.GetString(key).empty())
            CheckSound(parameters.GetString(key), parameterFile, LineOfSettingsKey(parameterText, key));

    // The acts: each "ACT<n>NextLev" names the scene (or front-end screen) that follows act n.
    std::map<int, int> itemsPerAct;
    for (const auto& [key, value] : parameters.GetEntries()) {
        // NextLevelKeyAct gives the act of an "ACT<n>NextLev" key and a negative number for any
        // other key; each act found starts with zero items, which CheckLayer counts up.
        const int act = hxCSceneFiles::NextLevelKeyAct(key);
        if (act < 0)
            continue;
        itemsPerAct[act] = 0;
        // highScoreScreen and mainMenu are accepted as next levels without a scene folder.
        const bool screen = std::find(std::begin(kFrontEndScreens), std::end(kFrontEndScreens), value) !=
                            std::end(kFrontEndScreens);
        if (!screen && FindSceneParameterFile(value).empty())
            Report(parameterFile, LineOfSettingsKey(parameterText, key),
                   "next level " + value + " does not exist");
    }
    // Every value that names a scene is a way into it (next levels, navigation targets).
    for (const auto& [key, value] : parameters.GetEntries()) {
        // Any parameter whose value reduces to an existing scene counts as a link, not only next
        // levels, so navigation targets also make scenes reachable.
        const std::string target = ReduceToSceneName(value);
        if (!target.empty() && !FindSceneParameterFile(value).empty())
            sceneLinks[sceneName].insert(target);
    }

    // Texture pages, then the layer list, as the level loads them.
    hxCTextureManager* textures = hxGetTextureManager();
    // Level textures are cleared before and after each scene, so one scene's pages never serve
    // another scene's layers.
    textures->ClearLevelTextures();
    const std::string split = files.GetSplitFolder();
    // Pages are numbered from 0 and read until the first missing number, so pages after a gap are
    // not read.
    for (int page = 0;; ++page) {
        const std::string pageFile = split + hxCSceneFiles::kTexturePageName + std::to_string(page) + ".txt";
        if (!FileExists(pageFile, false))
            break;
        RunReader(pageFile, 0, [&] { textures->LoadTexturePage(pageFile); });
    }
    const std::string layerList = files.GetLayerListPath();
    if (!FileExists(layerList, false)) {
        Report(layerList, 0, "the scene has no layer list");
        return;
    }
    const std::string listText = ReadText(layerList);
    std::ostringstream listDiagnostics;
    const std::vector<hxSLayerRecord> records =
        hxCSceneFiles::ParseLayerList(listText.data(), listText.size(), layerList, &listDiagnostics);
    std::istringstream diagnosticLines(listDiagnostics.str());
    for (std::string line; std::getline(diagnosticLines, line);)
        Report(layerList, 0, line);
    if (records.empty())
        Report(layerList, 0, "the layer list holds no layer");
    std::vector<std::string> itemsForEveryAct;
    for (const hxSLayerRecord& record : records)
        CheckLayer(layerList, LineStartingWith(listText, record.fileName + ","), split, record, itemsPerAct,
                   itemsForEveryAct);
    // Items tied to no act count for the whole scene, as does any act with at least one item.
    const bool hasItems =
        !itemsForEveryAct.empty() ||
        std::any_of(itemsPerAct.begin(), itemsPerAct.end(), [](const auto& act) { return act.second > 0; });
    // The find list's words are looked up as the scene name followed by Single and Plural, e.g.
    // gardenSingle and gardenPlural for the scene garden.
    for (const char* word : {"Single", "Plural"})
        if (hasItems && !hxGetPlatform()->GetEngineStringTable().Has(sceneName + word))
            Report(parameterFile, 0,
                   "the find list's word " + sceneName + word + " has no text in the string table");
    // A mini-game level's work is its pieces, not a find list.
    const bool miniGame = hxCMiniGameController::IsMiniGameScene(sceneName);
    // A scene with work to do that names no scene after any act leaves the player nowhere to go once it is
    // done (the game then guesses the scene nothing leads to).
    if (itemsPerAct.empty() && (hasItems || miniGame) &&
        sceneName != ReduceToSceneName(hxCEntityManager::kMapScript))
        Report(parameterFile, 0,
               "no ACT<n>NextLev names the scene that follows: the game cannot go on from here");
    // An act counts as empty only when no item is tied to it and no item shows in every act;
    // mini-game scenes are never reported here.
    for (const auto& [act, items] : itemsPerAct)
        if (items == 0 && itemsForEveryAct.empty() && !miniGame)
            Report(parameterFile, LineOfSettingsKey(parameterText, "ACT" + std::to_string(act) + "NextLev"),
                   "act " + std::to_string(act) + " has nothing to find");
    // Clearing again leaves no level textures behind for the next scene or for the final pass.
    textures->ClearLevelTextures();
}

namespace {
// The columns of the picture's opaque pixels: a transparent margin is neither seen nor clicked.
void OpaqueColumns(const hxCTextureRT& texture, int& first, int& last) {
    // The range starts empty, with first at the width and last at -1, so a picture with no opaque
    // pixel leaves last below first, which CheckLayer treats as nothing to place; each column
    // stops at its first opaque pixel, since one is enough.
    first = texture.GetWidth();
    last = -1;
    for (int x = 0; x < texture.GetWidth(); ++x)
        for (int y = 0; y < texture.GetHeight(); ++y)
            if (texture.GetAlphaAt(x, y) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
}
} // namespace

// Checks one layer record: its component classes, where its picture lies on screen, and for an
// item its display name, its fit in the 4:3 centre and its count in itemsPerAct or
// itemsForEveryAct.
void hxCContentChecker::CheckLayer(const std::string& layerList, int line, const std::string& splitFolder,
                                   const hxSLayerRecord& record, std::map<int, int>& itemsPerAct,
                                   std::vector<std::string>& itemsForEveryAct) {
    const std::string name = hxCSceneFiles::NormaliseLayerName(record.fileName);
    const hxSLayerMarkers markers = hxCSceneFiles::ReadMarkers(name);
    const hxCHOGEntityFactory* entities = hxGetEntityFactory();
    const hxIComponentFactory* components = hxGetComponentFactory();
    // With no entity factory, every layer counts as a plain picture, and its kind's classes decide
    // below whether it is an item.
    const std::string kind =
        entities != nullptr ? entities->FindKind(name) : hxCHOGEntityFactory::kPlainPictureKind;
    const std::vector<std::string> classes = hxCHOGEntityFactory::GetKindComponentClasses(kind);
    // Told once per scene and kind, at the kind's first layer.
    if (components != nullptr && unbuiltKindsTold.insert(layerList + " " + kind).second)
        for (const std::string& className : hxCHOGEntityFactory::GetUnbuiltClasses(kind, *components))
            Report(layerList, line,
                   "layer " + record.fileName + " is a " + kind + " layer, whose " + className +
                       " is not built yet");

    // The picture: a rectangle of a texture page, or a file of its own.
    const std::string imagePath = hxCSceneFiles::GetLayerImagePath(splitFolder, record.fileName);
    hxCTextureManager* textures = hxGetTextureManager();
    int width = 0;
    int height = 0;
    int firstOpaque = 0;
    int lastOpaque = -1;
    // A picture counts as present when the level's texture pages hold it or when it is a file of
    // its own.
    if (textures->IsInLevelCache(imagePath) || FileExists(imagePath, false)) {
        RunReader(layerList, line, [&] {
            if (auto texture = textures->GetTexture(imagePath)) {
                width = texture->GetWidth();
                height = texture->GetHeight();
                // Clicks follow the hit mask where there is one, so that is what must lie on a 4:3 screen.
                const std::string maskPath = HitMaskPath(imagePath);
                std::shared_ptr<hxCTextureRT> mask;
                if (textures->IsInLevelCache(maskPath) || FileExists(maskPath, false))
                    mask = textures->GetTexture(maskPath);
                // The mask is used only when it has the picture's width, so that its columns line
                // up with the picture's.
                OpaqueColumns(mask && mask->GetWidth() == width ? *mask : *texture, firstOpaque, lastOpaque);
            }
        });
        // Records give the picture's centre: a 200 x 100 picture at 700, 300 spans columns 600 to
        // 800 and rows 250 to 350; any edge below 0 or past the screen size is reported.
        const int left = record.x - width / 2;
        const int top = record.y - height / 2;
        if (width > 0 && (left < 0 || top < 0 || left + width > kScreenWidth || top + height > kScreenHeight))
            Report(layerList, line,
                   "layer " + record.fileName + " (" + std::to_string(width) + " x " +
                       std::to_string(height) + " centred at " + std::to_string(record.x) + ", " +
                       std::to_string(record.y) + ") reaches outside the " + std::to_string(kScreenWidth) +
                       " x " + std::to_string(kScreenHeight) + " screen");
    } else {
        Report(layerList, line, "layer image " + imagePath + " does not exist");
        reportedMissing.insert(imagePath);
    }

    const bool item = std::any_of(classes.begin(), classes.end(), [](const std::string& className) {
        return std::find(std::begin(kItemClasses), std::end(kItemClasses), className) !=
               std::end(kItemClasses);
    });
    // Only layers with an item class go on; a plain picture needs no display name and may lie
    // outside the centre.
    if (!item)
        return;
    if (!hxGetPlatform()->GetEngineStringTable().Has(markers.name))
        Report(layerList, line, "item " + markers.name + " has no display name in the string table");
    // A missing or wholly transparent picture skips the centre check.
    if (width > 0 && lastOpaque >= firstOpaque) {
        // Example: width 200 at x 700 with opaque columns 20 to 179 spans 620 to 780; the right
        // edge is one past the last opaque column.
        const int left = record.x - width / 2 + firstOpaque;
        const int right = record.x - width / 2 + lastOpaque + 1;
        if (left < kCentreLeft || right > kCentreRight)
            Report(layerList, line,
                   "item " + markers.name + " spans columns " + std::to_string(left) + " to " +
                       std::to_string(right) + ", outside the centre columns " + std::to_string(kCentreLeft) +
                       " to " + std::to_string(kCentreRight) + " that a 4:3 screen shows");
    }
    // An item with no act trigger, or with an empty trigger value, counts for every act; otherwise
    // each act its trigger accepts gains one item.
    if (!markers.actTrigger || markers.actValue.empty()) {
        itemsForEveryAct.push_back(markers.name);
        return;
    }
    for (auto& [act, items] : itemsPerAct)
        if (hxCActTriggerComponent::Accepts(markers.actValue, act))
            ++items;
}

// Every scene folder is reached from the first scene through next levels and navigation, except the
// mini-game scenes, which their parent scenes open.
void hxCContentChecker::CheckReachableScenes() {
    // The walk starts from the first scene and the map, since the bar opens the map from any
    // scene; an empty first scene, or one that is not a scene folder, skips the whole check.
    const std::string first = ReduceToSceneName(appSettings.GetString(hxCHOGCore::kFirstSceneSetting));
    if (first.empty() || scenes.count(first) == 0)
        return;
    // The bar's map button opens the map from any scene.
    const std::string map = ReduceToSceneName(hxCEntityManager::kMapScript);
    std::set<std::string> reached = {first, map};
    std::vector<std::string> waiting = {first, map};
    // A depth-first walk over sceneLinks; inserting into reached decides whether a scene is new,
    // so each scene is expanded once even where links form a cycle.
    while (!waiting.empty()) {
        const std::string scene = waiting.back();
        waiting.pop_back();
        for (const std::string& next : sceneLinks[scene])
            if (reached.insert(next).second)
                waiting.push_back(next);
    }
    for (const std::string& scene : scenes) {
        if (reached.count(scene) != 0 || hxCMiniGameController::IsMiniGameScene(scene))
            continue;
        const std::string parameterFile = FindSceneParameterFile(scene);
        // An unreached scene is reported at its parameter file, or at its folder when it has none.
        Report(parameterFile.empty() ? std::string(kScenesFolder) + "/" + scene : parameterFile, 0,
               "the scene is not reached from the first scene " + first);
    }
}

// ---- every file ----

void hxCContentChecker::CheckEveryImageAndSound() {
    // Each path takes at most the first branch that fits: images not already reported missing are
    // loaded, sounds only under audio/, Lua outside the scenes folder, and anything else under
    // cursor/ is a cursor file.
    for (const std::string& path : RT50::EnumerateFiles("")) {
        if (EndsWith(path, ".png")) {
            if (reportedMissing.count(path) == 0)
                RunReader(path, 0, [&path] { RT50::TTexture::Load(path); });
        } else if (EndsWith(path, ".ogg") && StartsWith(path, "audio/")) {
            CheckSound(path, path, 0);
        } else if (EndsWith(path, ".xml")) {
            CheckAnimationFile(path, path, 0);
        } else if (EndsWith(path, ".lua") && !StartsWith(path, kScenesFolder)) {
            CheckParticleScript(path, path, 0);
        } else if (EndsWith(path, ".ogv")) {
            CheckMovie(path, path, 0);
        } else if (EndsWith(path, ".mvec")) {
            // Fonts found as ".mvec" files go through CheckFont, whose checkedFonts set skips any
            // already read for a layout.
            CheckFont(path, path, 0);
        } else if (StartsWith(path, "cursor/")) {
            CheckCursorFile(path, path, 0);
        }
    }
}
