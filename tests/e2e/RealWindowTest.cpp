// The game in a real X window on a virtual X server (Xvfb, no window manager): the window is resized to
// another shape, the new-player dialog's name field is clicked through the scaled mapping, a name is typed
// and confirmed, and the saved player is checked. Pointer and keys come from xdotool, as from a player.
// Skipped only when Xvfb or xdotool is not installed; once they are, every step can fail.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

extern char** environ;

using namespace fernwood_test;

namespace {

using namespace std::chrono_literals;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return std::string();
}

// A child process with its output in a file and DISPLAY set; ended (SIGTERM, then SIGKILL) with the object.
class Child {
  public:
    Child(const std::vector<std::string>& arguments, const std::string& display,
          const std::string& outputPath) {
        std::vector<std::string> all = arguments;
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = {"DISPLAY=" + display};
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::string(*variable).rfind("DISPLAY=", 0) != 0 &&
                std::string(*variable).rfind("SDL_VIDEODRIVER=", 0) != 0 &&
                std::string(*variable).rfind("SDL_AUDIODRIVER=", 0) != 0)
                variables.push_back(*variable);
        variables.push_back("SDL_AUDIODRIVER=dummy"); // sound is not what this test is about
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid > 0; }
    bool Running() {
        if (pid <= 0)
            return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return false;
        }
        return true;
    }
    void Stop() {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        for (int wait = 0; wait < 50 && Running(); ++wait)
            std::this_thread::sleep_for(20ms);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

  private:
    pid_t pid = -1;
};

// Runs a tool to its end (at most 5 seconds); its output (stdout and stderr).
struct ToolRun {
    std::string output;
};
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& display,
                const std::filesystem::path& scratch) {
    const std::string outputPath = (scratch / "tool-output.txt").string();
    ToolRun run;
    {
        Child tool(arguments, display, outputPath);
        if (!tool.Started())
            return run;
        for (int wait = 0; wait < 500 && tool.Running(); ++wait)
            std::this_thread::sleep_for(10ms);
    }
    run.output = ReadWholeFile(outputPath);
    return run;
}

template <class Condition> bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

bool Contains(const std::string& text, const std::string& wanted) {
    return text.find(wanted) != std::string::npos;
}

// A logical point of the wide-screen layouts as a window pixel of a window of the given size: the view is
// scaled by one factor and centred.
struct WindowPoint {
    int x;
    int y;
};
WindowPoint ToWindow(int logicalX, int logicalY, int windowWidth, int windowHeight) {
    const double scale = std::min(windowWidth / 1366.0, windowHeight / 768.0);
    const double left = (windowWidth - 1366.0 * scale) / 2.0;
    const double top = (windowHeight - 768.0 * scale) / 2.0;
    return {static_cast<int>(left + logicalX * scale + 0.5), static_cast<int>(top + logicalY * scale + 0.5)};
}

TEST(RealWindow, ResizedWindowMapsClicksAndTypingCreatesThePlayer) {
    const std::string xvfb = FindProgram("Xvfb");
    const std::string xdotool = FindProgram("xdotool");
    if (xvfb.empty() || xdotool.empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/setup.sh --tests installs them)";

    ScratchFolder scratch("fernwood-xwindow");
    const std::filesystem::path user = scratch.Path() / "user";
    std::filesystem::create_directories(user);
    // A display number no other run uses at the same time.
    const std::string display = ":" + std::to_string(140 + getpid() % 800);
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    Child server({xvfb, display, "-screen", "0", "1600x900x24", "-nolisten", "tcp"}, display,
                 (scratch.Path() / "xvfb.txt").string());
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(socket) || !server.Running(); }, 10s));
    ASSERT_TRUE(server.Running()) << ReadWholeFile(scratch.Path() / "xvfb.txt");

    const std::filesystem::path gameOutput = scratch.Path() / "game.txt";
    Child game(
        {FERNWOOD_EXE_PATH, "--windowed", "--user-dir", user.string(), "--data-dir", DataFolder().string()},
        display, gameOutput.string());
    ASSERT_TRUE(game.Started());
    auto xdo = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), xdotool);
        return RunTool(arguments, display, scratch.Path());
    };
    std::string window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = xdo({"search", "--name", "^Fernwood$"}).output;
            window = window.substr(0, window.find('\n'));
            return !window.empty() || !game.Running();
        },
        150s)) // a sanitizer build on a busy machine has taken over 20 s to open its window, once over 60 s
        << "no window named Fernwood; the windows there: "
        << xdo({"search", "--name", "."}).output << "\ngame output:\n"
        << ReadWholeFile(gameOutput);
    ASSERT_TRUE(game.Running()) << ReadWholeFile(gameOutput);

    // Another shape: 1000 x 700 shows the 1366 x 768 screen 1000 x 562, with bars above and below.
    const int width = 1000;
    const int height = 700;
    xdo({"windowsize", window, std::to_string(width), std::to_string(height)});
    ASSERT_TRUE(WaitFor(
        [&] {
            const std::string geometry = xdo({"getwindowgeometry", window}).output;
            return Contains(geometry, "Geometry: 1000x700");
        },
        5s));

    auto click = [&](int logicalX, int logicalY) {
        const WindowPoint at = ToWindow(logicalX, logicalY, width, height);
        xdo({"mousemove", "--window", window, std::to_string(at.x), std::to_string(at.y)});
        std::this_thread::sleep_for(100ms);
        xdo({"click", "1"});
        std::this_thread::sleep_for(300ms);
    };
    // The splash pictures go by clicks; with no player the main menu opens the new-player dialog.
    ASSERT_TRUE(
        WaitFor([&] { return Contains(ReadWholeFile(gameOutput), "Menu: hxCHOGSplashScreens opened"); }, 20s))
        << ReadWholeFile(gameOutput);
    for (int picture = 0;
         picture < 3 && !Contains(ReadWholeFile(gameOutput), "Menu: hxCHOGNewPlayerMenu opened"); ++picture) {
        std::this_thread::sleep_for(800ms); // the picture fades in before a click takes it away
        click(683, 384);
    }
    ASSERT_TRUE(
        WaitFor([&] { return Contains(ReadWholeFile(gameOutput), "Menu: hxCHOGNewPlayerMenu opened"); }, 20s))
        << ReadWholeFile(gameOutput);
    std::this_thread::sleep_for(800ms); // the main menu's fade clears

    click(683, 328); // the name field, through the scaled mapping
    xdo({"windowfocus", "--sync", window});
    // One key at a time: the game takes one typed character per update, and a loaded machine may update
    // only a few times a second.
    for (const char* key : {"X", "e", "n", "a"}) {
        xdo({"type", key});
        std::this_thread::sleep_for(400ms);
    }
    click(583, 534); // OK

    const std::filesystem::path global = user / "globalValues.dat";
    ASSERT_TRUE(WaitFor([&] { return Contains(ReadWholeFile(global), "profile0=Xena\t"); }, 15s))
        << ReadWholeFile(gameOutput);
    const std::string bytes = ReadWholeFile(global);
    hxCDataFile::Values values;
    ASSERT_EQ(hxCDataFile::ParseImage(bytes.data(), bytes.size(), values), hxCDataFile::kLoaded);
    EXPECT_EQ(values["profile0"], "Xena");
    EXPECT_EQ(values["lastProfile"], "0");
    EXPECT_TRUE(std::filesystem::exists(user / "user00.dat"));
    game.Stop();

    // Started again full screen (Xena's setting). Without a window manager the window keeps its 1366 x 768
    // while the desktop is 1600 x 900: the picture must follow the window's real size, so a click on New
    // Game at its place in the window starts the first scene.
    Child again({FERNWOOD_EXE_PATH, "--user-dir", user.string(), "--data-dir", DataFolder().string()},
                display, gameOutput.string());
    ASSERT_TRUE(WaitFor(
        [&] {
            window = xdo({"search", "--name", "^Fernwood$"}).output;
            window = window.substr(0, window.find('\n'));
            return !window.empty() || !again.Running();
        },
        20s));
    const std::string geometry = xdo({"getwindowgeometry", window}).output;
    ASSERT_TRUE(Contains(geometry, "Geometry: 1366x768")) << geometry;
    ASSERT_TRUE(
        WaitFor([&] { return Contains(ReadWholeFile(gameOutput), "Menu: hxCHOGSplashScreens opened"); }, 20s))
        << ReadWholeFile(gameOutput);
    for (int picture = 0; picture < 3 && !Contains(ReadWholeFile(gameOutput), "Main menu: Xena"); ++picture) {
        std::this_thread::sleep_for(800ms);
        xdo({"mousemove", "--window", window, "683", "384"});
        xdo({"click", "1"});
    }
    ASSERT_TRUE(WaitFor([&] { return Contains(ReadWholeFile(gameOutput), "Main menu: Xena"); }, 20s))
        << ReadWholeFile(gameOutput);
    std::this_thread::sleep_for(800ms);
    xdo({"mousemove", "--window", window, "1023", "332"}); // New Game, or Continue
    xdo({"click", "1"});
    EXPECT_TRUE(WaitFor(
        [&] { return Contains(ReadWholeFile(gameOutput), "Level: scenes/study/study.txt act 1"); }, 30s))
        << ReadWholeFile(gameOutput);
}

} // namespace
