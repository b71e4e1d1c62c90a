// Start-up benchmark: the whole game process, from its start until it has drawn its first frame and ended
// (--headless --frames 1, a first run with an empty user folder), against a process that only starts SDL,
// opens the window and the renderer, decodes the three splash pictures, draws them and ends. Both run
// headless on the software renderer, in the same benchmark run. Target: at most 1.3 x.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path kData = std::filesystem::path(FERNWOOD_SOURCE_DIR) / "data";

// Runs a program to its end with its output discarded; false when it could not run or failed.
bool RunProcess(std::vector<std::string> arguments, char** environment = environ) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The baseline process: SDL, a window and a renderer, the three splash pictures decoded and drawn, one
// present. The benchmark program starts itself again with kBaselineVariable set, so that the baseline,
// too, is a whole process that loads its libraries.
const char* const kBaselineVariable = "FERNWOOD_STARTUP_BASELINE";
int RunBaselineChild() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1366,
                                          768, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (renderer == nullptr)
        return 1;
    for (const char* name : {"splash1.png", "splash2.png", "splash3.png"}) {
        const std::string path = (kData / "gui/graphics/splash" / name).string();
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (surface == nullptr)
            return 1;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}

// In the re-started benchmark program the baseline runs before main and the process ends with it.
[[maybe_unused]] const int kBaselineRun = [] {
    if (std::getenv(kBaselineVariable) != nullptr)
        _exit(RunBaselineChild());
    return 0;
}();

void BM_StartUp_Game(benchmark::State& state) {
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "fernwood-bench-startup";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(user);
        state.ResumeTiming();
        if (!RunProcess({FERNWOOD_EXE_PATH, "--headless", "--frames", "1", "--user-dir", user.string(),
                         "--data-dir", kData.string()}))
            state.SkipWithError("the game did not run");
    }
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_StartUp_Game)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUp_Baseline_SplashPictures(benchmark::State& state) {
    std::vector<std::string> variables = {std::string(kBaselineVariable) + "=1"};
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.push_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        if (!RunProcess({self}, environment.data()))
            state.SkipWithError("the baseline process failed");
    }
}
BENCHMARK(BM_StartUp_Baseline_SplashPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
