// Saving a player file that holds 30 scene states (about 200 KB), with and without waiting for the data to
// reach the disk; and loading it back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/TFile.h"
#include "profile/hxCDataFile.h"

namespace {
constexpr int kSceneCount = 30;
constexpr size_t kSceneStateBytes = 200 * 1024 / kSceneCount;

// A scene's save text: one line per entity and component, as the entity manager writes it.
std::string SceneState(int scene) {
    std::string text;
    for (int entity = 0; text.size() < kSceneStateBytes; ++entity)
        text += "entity scene" + std::to_string(scene) + "_item" + std::to_string(entity) +
                "\ncomponent hxCSpriteComponent visible 1 alpha 255 x 683 y 384\ncomponent hxCCollectable "
                "collected 0\n";
    return text;
}

class BenchUserFolder {
  public:
    BenchUserFolder() : folder(std::filesystem::temp_directory_path() / "fernwood-bench-profile") {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        RT50::SetUserFolder(folder.string());
    }
    ~BenchUserFolder() { std::filesystem::remove_all(folder); }

  private:
    std::filesystem::path folder;
};

void FillPlayerFile(hxCDataFile& file) {
    for (int scene = 0; scene < kSceneCount; ++scene) {
        const std::string name = "scene" + std::to_string(scene);
        file.SetValue("scenes/" + name + "/" + name + ".lua", SceneState(scene));
    }
    file.SetValue("currentLocation", "scenes/scene7/scene7.lua");
    file.SetInt("sfxVol", 750);
}

void BM_SavePlayerFile(benchmark::State& state) {
    BenchUserFolder folder;
    hxCDataFile file("user00");
    FillPlayerFile(file);
    file.SetFlushOnSave(state.range(0) != 0);
    int tick = 0;
    for (auto _ : state) {
        file.SetInt("time", ++tick); // one change makes the whole file be written again
        if (!file.Save())
            state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(hxCDataFile::BuildImage(file.GetValues()).size()));
    state.SetLabel(state.range(0) ? "flushed to disk" : "not flushed");
}
BENCHMARK(BM_SavePlayerFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadPlayerFile(benchmark::State& state) {
    BenchUserFolder folder;
    {
        hxCDataFile file("user00");
        FillPlayerFile(file);
        file.Save();
    }
    for (auto _ : state) {
        hxCDataFile file("user00");
        benchmark::DoNotOptimize(file.GetLoadStatus());
    }
}
BENCHMARK(BM_LoadPlayerFile)->Unit(benchmark::kMillisecond);
} // namespace
