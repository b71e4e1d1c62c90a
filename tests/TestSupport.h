#pragma once
// Helpers shared by the tests: scratch folders and headless runs of the real executable.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

} // namespace fernwood_test
