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
// Other "--name value" pairs (--scene, --layout) are kept for the application. "--name=value" is accepted
// too; an application option with no value (followed by another option or last) gets the empty string.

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
    std::vector<std::pair<std::string, std::string>> appOptions; // other "--name value" pairs, in order
};

// Reads argv; false with a diagnostic on stdout when an option is malformed.
bool ParseOptions(int argc, char** argv, TOptions& options);

// The options of this run (set by Run).
const TOptions& GetOptions();

// The value of an application option "--name value" of this run, or none.
std::optional<std::string> GetAppOption(const std::string& name);

} // namespace RT50
