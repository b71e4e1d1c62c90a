/*
 * Implements the test helpers: temporary folders that clean up after themselves, whole-file and
 * PNG readers, and runs of the built game or another program through posix_spawn, with the child's
 * stdout and stderr sent to a file in a scratch folder. RunGame and RunProgram block until the
 * child ends and return its exit code with all its output. RunningGame leaves the child in the
 * background, so a test can poll its output and send signals, then reap it with Wait or through
 * the destructor. LinkedDataCopy builds a changeable copy of the repository's data, and Script
 * gathers input-script lines in a string stream that Text returns.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "engine/TFile.h"
#include "engine/TTexture.h"
#include <fstream>
#include <sstream>

// posix_spawn is handed this process's environment, so the child sees the same variables as the
// test.
extern char** environ;

namespace fernwood_test {

ScratchFolder::ScratchFolder(const std::string& label) {
    // The process id and a counter shared by every ScratchFolder in the process keep names apart
    // across threads and across test processes running at once. For example, label "fernwood-run"
    // in process 4120 gives fernwood-run-4120-0, then fernwood-run-4120-1.
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           (label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process that had the same id is cleared first, so the folder
    // starts empty.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails; the failure
    // is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path full = path / relative;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(full, std::ios::binary) << contents;
    return full;
}

// A file that cannot be opened gives an empty string, so callers cannot tell it apart from an
// empty file.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

bool ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    std::string bytes = ReadWholeFile(path);
    // 24 bytes are needed to reach the end of the height field; the signature test looks only at
    // the three letters after the first byte.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return false;
    // Reads four bytes as a big-endian unsigned number, the byte order PNG uses. Width and height
    // sit at offsets 16 and 20, inside the IHDR chunk that follows the 8-byte signature.
    auto word = [&bytes](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    width = static_cast<int>(word(16));
    height = static_cast<int>(word(20));
    return true;
}

bool ReadPngPixel(const std::filesystem::path& path, int x, int y, uint32_t& rgb) {
    // The engine reads images in its data folder: point it at the picture's folder for the moment.
    const std::string savedDataFolder = RT50::GetDataFolder();
    RT50::SetDataFolder(path.parent_path().string());
    std::shared_ptr<RT50::TTexture> picture = RT50::TTexture::Load(path.filename().string());
    // The data folder is restored straight after loading and before any check can return, so a
    // failed read never leaves it pointing at the picture's folder.
    RT50::SetDataFolder(savedDataFolder);
    if (!picture || !picture->CanReadBack() || x < 0 || y < 0 || x >= picture->GetWidth() ||
        y >= picture->GetHeight())
        return false;
    int pitch = 0;
    const uint32_t* pixels = picture->LockPixels(pitch);
    // pitch counts 32-bit pixels per row, so row y starts at y * pitch; the mask keeps the low 24
    // bits.
    rgb = pixels[y * pitch + x] & 0xFFFFFFu;
    picture->UnlockPixels();
    return true;
}

namespace {
// The executable and arguments of a headless game run.
std::vector<std::string> GameCommand(const std::vector<std::string>& arguments) {
    // The FERNWOOD_EXE_PATH macro gives the executable, and --headless always comes before the
    // caller's arguments.
    std::vector<std::string> all = {FERNWOOD_EXE_PATH, "--headless"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

// Starts command[0] with the rest as its arguments (no shell involved), its stdout and stderr going to
// outputPath, in workingFolder unless that is empty; the child's id, or 0 when it did not start.
pid_t Spawn(std::vector<std::string> command, const std::string& outputPath,
            const std::filesystem::path& workingFolder = {}) {
    // The pointers point into command, which is taken by value and lives through the posix_spawn
    // call; data() gives the non-const buffers that argv's type needs.
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened on the output file, truncating earlier content, and then copied onto
    // 2. This order makes stderr share stdout's file and offset, so both streams go into one file
    // in the order they were written.
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t child = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the executable; a nonzero
    // result means no child, and 0 is returned.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Runs command to its end and collects its exit code and output.
GameRun RunToEnd(const std::vector<std::string>& command, const std::filesystem::path& workingFolder = {}) {
    // The output file lives in its own scratch folder, which is removed when RunToEnd returns,
    // after the output has been read.
    ScratchFolder outputFolder("fernwood-run");
    const std::string outputPath = (outputFolder.Path() / "output.txt").string();
    GameRun run;
    if (pid_t child = Spawn(command, outputPath, workingFolder); child > 0) {
        int status = 0;
        // Blocks with no time limit; a child that never exits hangs the test.
        waitpid(child, &status, 0);
        // A child ended by a signal, or one that never started, leaves exitCode at -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // When the spawn failed, no output file was created and the output is empty.
    run.output = ReadWholeFile(outputPath);
    return run;
}
} // namespace

GameRun RunGame(const std::vector<std::string>& arguments) {
    return RunToEnd(GameCommand(arguments));
}

GameRun RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder) {
    std::vector<std::string> command = {executable};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunToEnd(command, workingFolder);
}

// outputFolder is declared before outputPath, so it is built first and outputPath can use its
// path; child stays -1 when the spawn fails.
RunningGame::RunningGame(const std::vector<std::string>& arguments)
    : outputFolder("fernwood-running"), outputPath(outputFolder.Path() / "output.txt") {
    if (pid_t spawned = Spawn(GameCommand(arguments), outputPath.string()); spawned > 0)
        child = spawned;
}

RunningGame::~RunningGame() {
    if (child > 0) {
        // SIGKILL cannot be caught, so waitpid returns and reaps the child rather than leaving it
        // a zombie.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::string RunningGame::Output() const {
    return ReadWholeFile(outputPath);
}

// Rereads the whole output file every 20 ms, so text written before the call also counts.
bool RunningGame::WaitForOutput(const std::string& text, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (Output().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void RunningGame::Signal(int signalNumber) {
    if (child > 0)
        kill(child, signalNumber);
}

GameRun RunningGame::Wait(int timeoutMs) {
    GameRun run;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    // Polls with WNOHANG so the deadline can be checked between tries. Setting child to -1 marks
    // it reaped, so a later Wait, Signal or the destructor does nothing to it.
    while (child > 0) {
        if (waitpid(child, &status, WNOHANG) == child) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            child = -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            // On timeout the child is killed and exitCode stays -1, the same as any abnormal end.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            child = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.output = Output();
    return run;
}

std::filesystem::path DataFolder() {
    return std::filesystem::path(FERNWOOD_SOURCE_DIR) / "data";
}

std::filesystem::path LinkedDataCopy(const ScratchFolder& scratch, const std::string& skippedEntry) {
    namespace fs = std::filesystem;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    // Only the top-level entries are walked; each one is then copied recursively.
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
        if (entry.path().filename() == skippedEntry)
            continue;
        const fs::path target = data / entry.path().filename();
        std::error_code linkError;
        // The error_code overload reports a failure, such as hard links across file systems,
        // instead of throwing.
        fs::copy(entry.path(), target, fs::copy_options::recursive | fs::copy_options::create_hard_links,
                 linkError);
        if (linkError) {
            // A partly linked target is removed first, because the plain copy would fail on an
            // entry that already exists.
            fs::remove_all(target);
            fs::copy(entry.path(), target, fs::copy_options::recursive);
        }
    }
    return data;
}

size_t CountOf(const std::string& text, const std::string& wanted) {
    size_t count = 0;
    // Each search starts one past the previous hit, so overlaps count: "aa" in "aaaa" is found at
    // 0, 1 and 2, giving 3.
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
        ++count;
    return count;
}

hxCDataFile::Values LoadSave(const std::filesystem::path& path) {
    const std::string bytes = ReadWholeFile(path);
    hxCDataFile::Values values;
    // EXPECT rather than ASSERT lets the test go on after a failed load, with whatever values the
    // parse left.
    EXPECT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), values), hxCDataFile::kLoaded) << path;
    return values;
}

Script& Script::Click(int frame, Point at) {
    // The press is on frame and the release on the next frame, at the same point.
    text << frame << " leftdown " << at.x << ' ' << at.y << '\n'
         << frame + 1 << " leftup " << at.x << ' ' << at.y << '\n';
    return *this;
}

Script& Script::Drag(int frame, Point from, Point to, int steps) {
    text << frame << " move " << from.x << ' ' << from.y << '\n';
    text << frame + 1 << " leftdown " << from.x << ' ' << from.y << '\n';
    // Intermediate points use integer division, and the last step lands exactly on to. For
    // example, frame 10, steps 2, from (0,0) to (100,50) gives: move at 10, press at 11, moves to
    // (50,25) at 12 and (100,50) at 13, release at 14.
    for (int step = 1; step <= steps; ++step)
        text << frame + 1 + step << " move " << from.x + (to.x - from.x) * step / steps << ' '
             << from.y + (to.y - from.y) * step / steps << '\n';
    text << frame + 2 + steps << " leftup " << to.x << ' ' << to.y << '\n';
    return *this;
}

Script& Script::Key(int frame, int key) {
    text << frame << " keydown " << key << '\n';
    return *this;
}

Script& Script::Type(int frame, const std::string& characters) {
    // The characters are written between double quotes as they are.
    text << frame << " char \"" << characters << "\"\n";
    return *this;
}

Script& Script::Character(int frame, int code) {
    text << frame << " char " << code << '\n';
    return *this;
}

Script& Script::Close(int frame) {
    text << frame << " close\n";
    return *this;
}

Script& Script::SkipSplash() {
    // The clicks fall on frames 40, 45 and 50, each releasing on the next frame.
    return Click(40, kSplash).Click(45, kSplash).Click(50, kSplash);
}

Script& Script::NewGame() {
    // The menu click is at frame 100 and the movie skip at 200, with its release at 201.
    return SkipSplash().Click(100, kMainNewGameOrContinue).Click(200, kSkipMovie);
}

Script& Script::Append(const std::filesystem::path& path, int offset) {
    std::istringstream lines(ReadWholeFile(path));
    for (std::string line; std::getline(lines, line);) {
        // Everything from '#' on is dropped. A line that does not then start with a frame number,
        // such as a blank or comment-only line, is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        int frame = 0;
        std::string rest;
        if (!(fields >> frame))
            continue;
        // rest keeps its leading space and any trailing one: "30 move 1 2 # hover" with offset 100
        // becomes "130 move 1 2 ".
        std::getline(fields, rest);
        text << frame + offset << rest << '\n';
    }
    return *this;
}

Script& Script::AppendFixture(const std::string& fixture, int offset) {
    return Append(std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures" / fixture, offset);
}

} // namespace fernwood_test
