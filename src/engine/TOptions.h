#pragma once
// The command line as the engine reads it. Engine options:
//   --headless            dummy video and audio drivers, software renderer
//   --frames N            run N frames, then shut down normally
//   --fixed-step MS       the engine clock advances exactly MS milliseconds per frame
//   --screenshot FILE     write the last drawn frame as a PNG of the logical screen
//   --input-script FILE   inject input events at given frames (docs/input-scripts.md)
//   --windowed            start in a window whatever the stored setting says
//   --data-dir DIR        the game's data folder (default: the bundled data/)
//   --user-dir DIR        the per-user folder (default: $XDG_DATA_HOME/fernwood or ~/.local/share/fernwood)
//   --help                the usage text
//   --version             the program's name and version
// The application declares its own options (SetApplicationCommandLine); they are kept for it as
// "--name value" pairs. "--name=value" is accepted too. Anything else (an unknown option, a word that is no
// option, a missing or malformed value) is refused with the usage text.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace RT50 {

struct TOptions {
    bool headless = false;
    long frames = -1;    // -1: run until quit
    int fixedStepMs = 0; // 0: real time
    std::string screenshotPath;
    std::string inputScriptPath;
    bool windowed = false;
    std::string dataDir;
    std::string userDir;
    bool helpRequested = false;                                  // --help: print the usage text and end
    bool versionRequested = false;                               // --version: print the version and end
    std::vector<std::pair<std::string, std::string>> appOptions; // the application's options, in order
};

// One option the application reads, for the parser and the usage text.
struct TOptionDescription {
    std::string name;     // without the leading "--"
    std::string argument; // the value's placeholder ("NAME"); empty when the option takes no value
    std::string meaning;  // one line for the usage text
};

// Declares the program's name and version and the application's own options. Call before Run.
void SetApplicationCommandLine(const std::string& program, const std::string& version,
                               std::vector<TOptionDescription> options);

// The usage text: one line per engine and application option.
std::string GetUsageText();
// The program's name and version, as --version prints it.
std::string GetVersionText();

// Reads argv; false with a diagnostic and the usage text on stdout when an option is unknown or malformed.
bool ParseOptions(int argc, char** argv, TOptions& options);

// The options of this run (set by Run).
const TOptions& GetOptions();

// The value of an application option "--name value" of this run, or none.
std::optional<std::string> GetAppOption(const std::string& name);

} // namespace RT50
