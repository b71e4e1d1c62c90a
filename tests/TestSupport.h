#pragma once
// Helpers shared by the tests: scratch folders, headless runs of the real executable and the input scripts
// that drive them.

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "profile/hxCDataFile.h"

namespace fernwood_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of scope.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& label = "fernwood");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes a file below the folder (making its folders) and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& contents) const;

  private:
    std::filesystem::path path;
};

std::string ReadWholeFile(const std::filesystem::path& path);

// Width and height of a PNG file read from its header; false when it is not a PNG.
bool ReadPngSize(const std::filesystem::path& path, int& width, int& height);

// The colour of pixel (x, y) of a PNG file as 0xRRGGBB; false when the file cannot be read or the pixel lies
// outside the picture.
bool ReadPngPixel(const std::filesystem::path& path, int x, int y, uint32_t& rgb);

struct GameRun {
    int exitCode = -1;  // the process's exit code, or -1 when it did not exit normally
    std::string output; // everything it wrote to stdout and stderr
};

// Runs the fernwood executable headless with the given arguments (no shell involved) and waits for it.
GameRun RunGame(const std::vector<std::string>& arguments);

// Runs an executable (not necessarily the built game; not headless unless asked) from the working folder
// with the given arguments, and waits for it.
GameRun RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder);

// A headless game started in the background, its output going to a file, for tests that act on a running
// process (signals).
class RunningGame {
  public:
    explicit RunningGame(const std::vector<std::string>& arguments);
    ~RunningGame(); // kills the process if it still runs
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool IsStarted() const { return child > 0; }
    // Waits until the output so far contains text; false after timeoutMs.
    bool WaitForOutput(const std::string& text, int timeoutMs);
    void Signal(int signalNumber);
    // Waits for the process to end (at most timeoutMs; then it is killed) and returns its exit and output.
    GameRun Wait(int timeoutMs);
    std::string Output() const;

  private:
    ScratchFolder outputFolder;
    std::filesystem::path outputPath;
    int child = -1;
};

// The repository's data folder.
std::filesystem::path DataFolder();

// A copy of the demo data in scratch's folder "data" that a test may change: every top-level entry but the
// skipped one is hard-linked (copied where the scratch folder lies on another file system). Symbolic links
// would not do: the game refuses a path that a link leads out of its data folder. A test replaces a file by
// removing it first, never by writing into it, which would change the repository's file through the link.
std::filesystem::path LinkedDataCopy(const ScratchFolder& scratch, const std::string& skippedEntry = "");

// How often wanted stands in text (overlapping places counted).
size_t CountOf(const std::string& text, const std::string& wanted);

// The values of a player or global file the game wrote; a file that does not load fails the test.
hxCDataFile::Values LoadSave(const std::filesystem::path& path);

// A screen point of the demo's wide-screen layouts (window pixels = logical pixels in wide screen).
struct Point {
    int x;
    int y;
};
// Points several screens share.
constexpr Point kSplash{683, 384};
constexpr Point kMainNewGameOrContinue{1023, 332};
constexpr Point kSkipMovie{1103, 724};
constexpr Point kConversationNext{973, 474};
constexpr Point kQuitYes{583, 468};
constexpr Point kPauseQuit{843, 462};
constexpr Point kScoreContinue{683, 580};
constexpr Point kEndScreenButton{683, 639};

// An input script for "--input-script" (docs/input-scripts.md), built line by line.
class Script {
  public:
    Script& Click(int frame, Point at);
    // Presses at from, moves in steps to to, releases there.
    Script& Drag(int frame, Point from, Point to, int steps);
    Script& Key(int frame, int key);
    Script& Type(int frame, const std::string& characters);
    // A character event by its code (13: Return).
    Script& Character(int frame, int code);
    Script& Close(int frame);
    // The three splash pictures clicked away once the splash has faded in; the main menu opens at once.
    Script& SkipSplash();
    // A player who has not played yet starts a new game from the main menu; the study's intro movie is
    // skipped.
    Script& NewGame();
    // Every line of another script, its frames moved by offset (comments dropped).
    Script& Append(const std::filesystem::path& path, int offset = 0);
    // The same for a script under tests/fixtures.
    Script& AppendFixture(const std::string& fixture, int offset = 0);
    std::string Text() const { return text.str(); }

  private:
    std::ostringstream text;
};

} // namespace fernwood_test
