// Frame cost of the demo's own scenes on the headless software renderer (what a player without a graphics
// card gets, and every headless run): the game process is run on a scene for 100 and for 1,100 frames
// (--headless --fixed-step 33 --scene NAME), and the difference of the two processes' CPU times, divided by
// 1,000, is the cost of one frame, start-up left out. Each scene is measured as the game draws it (frames
// composed from the last one) and with FERNWOOD_DRAW_WHOLE_FRAMES (every frame drawn whole, as before
// frames were composed). The hidden-object scenes open with a conversation that dims the scene; they are also
// measured with it closed (an input script presses its Next button, after skipping the study's opening
// movie), so that the frames measured are the scene as it is played. Targets: every hidden-object scene and
// mini-game at most 5 ms a frame, and at most 1.5 x the end screen (one full-screen picture and a button).
// The counter "ms_per_frame" is the result.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path kData = std::filesystem::path(FERNWOOD_SOURCE_DIR) / "data";
constexpr int kShortRunFrames = 100;
constexpr int kLongRunFrames = 1100;

// The scenes measured, as --scene names them: the hidden-object scenes, the mini-games and the end screen.
const char* const kScenes[] = {"study",       "garden",     "kitchen",   "attic",       "lane",
                               "greenhouse",  "cellar",     "orchard",   "jig_garden",  "diff_study",
                               "flp_kitchen", "rot_garden", "prs_cards", "jtd_lantern", "end"};

// The hidden-object scenes, measured again with their opening conversation closed.
const char* const kHiddenObjectScenes[] = {"study", "garden",     "kitchen", "attic",
                                           "lane",  "greenhouse", "cellar",  "orchard"};

// An input script that closes a scene's opening conversation (up to three lines) with its Next button; in
// the study it first skips the opening movie.
std::string WriteClosingScript(const std::string& scene) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fernwood-bench-close-" + scene + ".txt");
    std::ofstream script(path);
    int first = 40;
    if (scene == "study") {
        script << "30 leftdown 1103 724\n31 leftup 1103 724\n"; // the movie's Skip button
        first = 70;
    }
    for (int frame = first; frame < first + 75; frame += 25)
        script << frame << " leftdown 973 474\n" << frame + 1 << " leftup 973 474\n";
    return path.string();
}

// Runs the game on scene for frames frames, driven by inputScript when there is one; the process's CPU time
// in seconds, or a negative value when it did not run.
double RunSceneCpuSeconds(const std::string& scene, int frames, bool drawWhole,
                          const std::string& inputScript = {}) {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "fernwood-bench-scene";
    std::filesystem::remove_all(user);
    std::vector<std::string> arguments = {
        FERNWOOD_EXE_PATH, "--headless", "--fixed-step", "33",          "--frames",   std::to_string(frames),
        "--scene",         scene,        "--user-dir",   user.string(), "--data-dir", kData.string()};
    if (!inputScript.empty()) {
        arguments.push_back("--input-script");
        arguments.push_back(inputScript);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.push_back(*variable);
    if (drawWhole)
        variables.push_back("FERNWOOD_DRAW_WHOLE_FRAMES=1");
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const bool spawned =
        posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned)
        return -1.0;
    int status = 0;
    struct rusage usage = {};
    wait4(child, &status, 0, &usage);
    std::filesystem::remove_all(user);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene, bool drawWhole,
                   bool closeConversation) {
    const std::string script = closeConversation ? WriteClosingScript(scene) : std::string();
    double total = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const double shortRun = RunSceneCpuSeconds(scene, kShortRunFrames, drawWhole, script);
        const double longRun = RunSceneCpuSeconds(scene, kLongRunFrames, drawWhole, script);
        if (shortRun < 0.0 || longRun < 0.0) {
            state.SkipWithError("the game did not run the scene");
            return;
        }
        const double msPerFrame = (longRun - shortRun) * 1000.0 / (kLongRunFrames - kShortRunFrames);
        state.SetIterationTime(msPerFrame / 1000.0);
        total += msPerFrame;
        ++runs;
    }
    state.counters["ms_per_frame"] = runs > 0 ? total / runs : 0.0;
}

[[maybe_unused]] const int kRegistered = [] {
    for (const char* scene : kScenes) {
        benchmark::RegisterBenchmark((std::string("BM_SceneFrame/") + scene).c_str(), BM_SceneFrame, scene,
                                     false, false)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((std::string("BM_SceneFrame_DrawnWhole/") + scene).c_str(),
                                     BM_SceneFrame, scene, true, false)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    for (const char* scene : kHiddenObjectScenes)
        benchmark::RegisterBenchmark((std::string("BM_SceneFrame_ConversationClosed/") + scene).c_str(),
                                     BM_SceneFrame, scene, false, true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    return 0;
}();

} // namespace
