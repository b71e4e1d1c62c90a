// Cost of mixing: sixteen voices at once (fourteen in memory, two streamed from their files) on SDL's dummy
// audio driver, which pulls mixed blocks at the real rate of a sound card. The figure is the share of one
// core the process uses while the main thread sleeps, so it holds the mixing, the resampling and the stream
// decoding on the audio thread, plus the driver's own idle cost (shown by the 0-voice run).
// Counter "core_percent": percent of one core; the target for 16 voices is under 3.

#include "engine/TAudio.h"
#include "engine/TFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_MixVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RT50::SetDataFolder(FERNWOOD_SOURCE_DIR "/tests/fixtures");
    if (!RT50::InitAudio(RT50::TAudioOutput::Device)) {
        state.SkipWithError("the dummy audio device did not open");
        return;
    }
    const char* inMemory[] = {"audio/beep.ogg?group=0,inmemory", "audio/chime.ogg?group=0,inmemory"};
    const char* streamed[] = {"audio/music_a.ogg?group=1", "audio/music_b.ogg?group=0"};
    std::vector<std::shared_ptr<RT50::TSoundInstance>> playing;
    for (int voice = 0; voice < voices; ++voice) {
        const char* path = voice < 2 ? streamed[voice] : inMemory[voice % 2];
        playing.push_back(RT50::PlaySound(RT50::LoadSound(path), true, 0.0f));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the device settle

    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        double cpuStart = ProcessCpuSeconds();
        auto wallStart = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        wallSeconds += wall;
        state.SetIterationTime(wall);
    }
    state.counters["voices"] = voices;
    state.counters["playing"] = RT50::GetPlayingSoundCount();
    state.counters["core_percent"] = 100.0 * cpuSeconds / wallSeconds;
    RT50::ShutdownAudio();
}

BENCHMARK(BM_MixVoices)->Arg(0)->Arg(16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
