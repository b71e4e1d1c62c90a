#pragma once
// The content check ("fernwood --check [--data-dir DIR]"): reads every file of a data folder with the game's
// own readers and reports each problem a content author can fix as one line "file:line: what is wrong".
// The readers' own diagnostics are collected while they run and reported in the same form.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/hxCTextFitChecker.h"
#include "core/hxCAttributeSet.h"

namespace RT50 {
struct TOptions;
class TStringTable;
} // namespace RT50
struct hxSLayerRecord;
class hxCLayoutTokeniser;

class hxCContentChecker {
  public:
    // One problem: the file (a data path), the line (0 when it concerns the whole file) and what is wrong.
    struct Problem {
        std::string file;
        int line = 0;
        std::string message;
    };

    // Runs the check over the options' data folder with the engine started headless; prints the problems
    // and a summary line. Returns the process exit code: 0 when nothing was found, 1 otherwise, 2 when the
    // engine did not start.
    static int CheckFromCommandLine(const RT50::TOptions& options);

    // Checks the engine's data folder. The engine must be started; the game's services are built for the
    // check and torn down after it.
    void Check();

    const std::vector<Problem>& GetProblems() const { return problems; }
    // "file:line: message", or "file: message" for a whole file.
    static std::string Format(const Problem& problem);

    // The centre columns of the logical screen that a 4:3 display shows: items to find must lie inside.
    static constexpr int kCentreLeft = 171;
    static constexpr int kCentreRight = 171 + 1024;
    // The logical screen every layer must lie on.
    static constexpr int kScreenWidth = 1366;
    static constexpr int kScreenHeight = 768;

  private:
    // the parts of the data folder, in the order checked
    void CheckAppSettings();
    void CheckStringTables();
    void CheckLayouts();
    void CheckScenes();
    void CheckReachableScenes();
    void CheckEveryImageAndSound();

    // one scene
    void CheckScene(const std::string& sceneName);
    void CheckLayer(const std::string& layerList, int line, const std::string& splitFolder,
                    const hxSLayerRecord& record, std::map<int, int>& itemsPerAct,
                    std::vector<std::string>& untimedItems);

    // one layout
    void ScanLayoutTokens(const hxCLayoutTokeniser& tokeniser, const std::string& layout);
    void BuildLayout(const std::string& layout);

    // Readers that other parts of the game are still growing: each checks one file named at where:line and
    // reports what its reader finds. Today they check that the file exists.
    void CheckAnimationFile(const std::string& path, const std::string& where, int line);
    void CheckParticleScript(const std::string& path, const std::string& where, int line);
    void CheckMovie(const std::string& path, const std::string& where, int line);
    void CheckCursorFile(const std::string& path, const std::string& where, int line);
    void CheckFont(const std::string& path, const std::string& where, int line);
    // Every language's string table holds a text for every key of the default one.
    void CheckLanguages(const RT50::TStringTable& defaults);

    // files and sounds named by settings and parameters
    bool CheckFileExists(const std::string& path, const std::string& where, int line, const char* what);
    void CheckSound(const std::string& path, const std::string& where, int line);
    void CheckLayoutFile(const std::string& path, const std::string& where, int line);
    // A scene's parameter file for a scene name or path ("garden", "scenes/garden/garden-ACT2.txt"), or
    // the empty string when there is none.
    static std::string FindSceneParameterFile(const std::string& nameOrPath);
    static std::string ReduceToSceneName(std::string nameOrPath);

    // reporting
    void Report(const std::string& file, int line, const std::string& message);
    // Runs a reader with its diagnostic lines collected; they become problems at where:line unless they
    // name a file and line themselves. Returns how many it reported.
    int RunReader(const std::string& where, int line, const std::function<void()>& reader);
    // The line of a settings-format file on which key is defined (0 when not found).
    static int LineOfSettingsKey(const std::string& text, const std::string& key);

    std::vector<Problem> problems;
    std::vector<std::string> collected;         // diagnostic lines of the reader running now
    std::set<std::string> reportedMissing;      // files already reported as missing
    std::unique_ptr<hxCTextFitChecker> textFit; // whether texts fit their boxes (the layouts part)
    std::set<std::tuple<std::string, int, std::string>> checkedStyleEntries; // file, line, key of each
    std::set<std::string> unbuiltKindsTold; // "layer list kind" pairs whose missing components were told
    std::set<std::string> checkedFonts;     // font files read already
    std::set<std::string> scenes;           // scene folders under "scenes/"
    std::map<std::string, std::set<std::string>> sceneLinks; // scene -> scenes its parameters name
    hxCAttributeSet appSettings;                             // "appSettings.txt"
};
