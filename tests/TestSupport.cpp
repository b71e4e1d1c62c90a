#include "TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/TFile.h"
#include "engine/TTexture.h"
#include <fstream>
#include <sstream>

extern char** environ;

namespace fernwood_test {

ScratchFolder::ScratchFolder(const std::string& label) {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           (label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path full = path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << contents;
    return full;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

bool ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    std::string bytes = ReadWholeFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return false;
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
    RT50::SetDataFolder(savedDataFolder);
    if (!picture || !picture->CanReadBack() || x < 0 || y < 0 || x >= picture->GetWidth() ||
        y >= picture->GetHeight())
        return false;
    int pitch = 0;
    const uint32_t* pixels = picture->LockPixels(pitch);
    rgb = pixels[y * pitch + x] & 0xFFFFFFu;
    picture->UnlockPixels();
    return true;
}

GameRun RunGame(const std::vector<std::string>& arguments) {
    ScratchFolder outputFolder("fernwood-run");
    const std::string outputPath = (outputFolder.Path() / "output.txt").string();
    std::vector<std::string> all = {FERNWOOD_EXE_PATH, "--headless"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    GameRun run;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = ReadWholeFile(outputPath);
    return run;
}

GameRun RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                   const std::filesystem::path& workingFolder) {
    ScratchFolder outputFolder("fernwood-run");
    const std::string outputPath = (outputFolder.Path() / "output.txt").string();
    std::vector<std::string> all = {executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    GameRun run;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.output = ReadWholeFile(outputPath);
    return run;
}

RunningGame::RunningGame(const std::vector<std::string>& arguments)
    : outputFolder("fernwood-running"), outputPath(outputFolder.Path() / "output.txt") {
    std::vector<std::string> all = {FERNWOOD_EXE_PATH, "--headless"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t spawned = 0;
    if (posix_spawn(&spawned, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        child = spawned;
    posix_spawn_file_actions_destroy(&actions);
}

RunningGame::~RunningGame() {
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::string RunningGame::Output() const {
    return ReadWholeFile(outputPath);
}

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
    while (child > 0) {
        if (waitpid(child, &status, WNOHANG) == child) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            child = -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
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

} // namespace fernwood_test
