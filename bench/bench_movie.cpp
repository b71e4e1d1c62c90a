// Movie benchmark on the headless software renderer: decoding one frame of a 1366 x 768 Theora movie,
// converting it to RGB and uploading it to the renderer's streaming texture, against the frame interval of a
// 30 frames-a-second movie (target: under 35 % of one core). The movie is made once with ffmpeg (a moving
// test pattern, 4:2:0, four seconds); without ffmpeg the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/TEngine.h"
#include "engine/TFile.h"
#include "engine/TOptions.h"
#include "engine/TVideoWindowRT.h"

namespace {
constexpr double kFrameIntervalMs = 1000.0 / 30.0;

// The generated movie's folder, or empty when it could not be made.
const std::filesystem::path& MovieFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path root = std::filesystem::temp_directory_path() / "fernwood-bench-movie";
        std::filesystem::create_directories(root);
        const std::filesystem::path movie = root / "screen.ogv";
        if (!std::filesystem::exists(movie)) {
            const std::string command =
                "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=1366x768:rate=30 -t 4 "
                "-pix_fmt yuv420p -c:v libtheora -q:v 6 '" +
                movie.string() + "'";
            if (std::system(command.c_str()) != 0)
                return std::filesystem::path();
        }
        return root;
    }();
    return folder;
}

void BM_MovieFrameDecodeAndUpload(benchmark::State& state) {
    if (MovieFolder().empty()) {
        state.SkipWithError("ffmpeg could not make the 1366 x 768 test movie");
        return;
    }
    if (!RT50::IsEngineStarted()) {
        RT50::TOptions options;
        options.headless = true;
        options.dataDir = MovieFolder().string();
        options.userDir = (MovieFolder() / "user").string();
        RT50::StartEngine(options);
    }
    const std::string oldData = RT50::GetDataFolder();
    RT50::SetDataFolder(MovieFolder().string());
    auto window = std::make_unique<RT50::TVideoWindowRT>();
    window->OpenMovie("screen.ogv", true);
    int64_t frames = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool decoded = window->NextFrame();
        if (decoded)
            benchmark::DoNotOptimize(window->GetTexture()->GetRendererTexture());
        const auto end = std::chrono::steady_clock::now();
        if (decoded) {
            spent += end - start;
            ++frames;
            continue;
        }
        // The end of the movie: it starts again, untimed.
        state.PauseTiming();
        window = std::make_unique<RT50::TVideoWindowRT>();
        window->OpenMovie("screen.ogv", true);
        state.ResumeTiming();
    }
    RT50::SetDataFolder(oldData);
    state.SetItemsProcessed(frames);
    const double msPerFrame =
        frames > 0 ? std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(frames)
                   : 0.0;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["core_share_at_30fps_percent"] = msPerFrame / kFrameIntervalMs * 100.0;
}
BENCHMARK(BM_MovieFrameDecodeAndUpload)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
