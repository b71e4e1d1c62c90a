// Loading a scene of 60 layers with its texture page through the game level, against only decoding the
// image files that load reads (the background, the layers outside the page and the page picture) in the same
// run. Target: at most 1.25 times the decoding alone.
//
// The scene is made in a scratch data folder from the demo study's pictures: the background, 59 item layers
// (cycled from the study's items), the first 30 of them packed in one texture page.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/hxCoreRegistry.h"
#include "engine/TFile.h"
#include "engine/TTexture.h"
#include "entity/hxCHOGEntityFactory.h"
#include "platform/hxCTextureManager.h"
#include "play/hxCHOGComponentFactory.h"
#include "play/hxCHOGGameLevel.h"
#include "profile/hxCDataFile.h"

namespace {
namespace fs = std::filesystem;

// With the background, this makes the 60 layers of the scene.
constexpr int kItemLayers = 59;
// Layers below this index are placed in the texture page; the rest are copied as separate files.
constexpr int kPagedLayers = 30;
const char* const kScene = "benchscene";

// One parsed line of the study's texture page.
struct PageRect {
    std::string name;
    int x, y, width, height;
};

// Builds the scene once and points the engine's data folder at it.
class BenchScene {
  public:
    BenchScene() {
        const fs::path source = fs::path(FERNWOOD_SOURCE_DIR) / "data/scenes/study/split";
        // The process id keeps concurrent runs from sharing a folder; the destructor removes the
        // folder.
        root = fs::temp_directory_path() / ("fernwood-bench-level-" + std::to_string(getpid()));
        const fs::path split = root / "scenes" / kScene / "split";
        fs::create_directories(split);

        // The study's page: its picture and rectangles, whose pictures become the paged layers.
        std::vector<PageRect> studyPage;
        std::ifstream pageIn(source / "texturePage0.txt");
        std::string line;
        // Skips the first line, which names the page image rather than a rectangle.
        std::getline(pageIn, line);
        while (std::getline(pageIn, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Turns commas into spaces so that >> can split the fields; for example,
            // "a.png,10,20,30,40" yields name a.png, x 10, y 20, width 30 and height 40.
            std::replace(line.begin(), line.end(), ',', ' ');
            std::istringstream fields(line);
            PageRect rect;
            fields >> rect.name >> rect.x >> rect.y >> rect.width >> rect.height;
            // Lines that fail to parse, and hit-mask rectangles, are dropped.
            if (fields && rect.name.find("_hit") == std::string::npos)
                studyPage.push_back(rect);
        }
        fs::copy_file(source / "texturePage0.png", split / "texturePage0.png");
        std::vector<fs::path> items;
        for (const auto& entry : fs::directory_iterator(source)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".png" && name.find("_hit") == std::string::npos &&
                name != "Background.png" && name.rfind("texturePage", 0) != 0)
                items.push_back(entry.path());
        }
        // Sorted because directory_iterator gives no order, so each layer gets the same file on
        // every run.
        std::sort(items.begin(), items.end());
        fs::copy_file(source / "Background.png", split / "Background.png");
        decodedFiles.push_back(std::string("scenes/") + kScene + "/split/Background.png");
        decodedFiles.push_back(std::string("scenes/") + kScene + "/split/texturePage0.png");

        std::ofstream coords(split / "coords.txt", std::ios::binary);
        std::ofstream page(split / "texturePage0.txt", std::ios::binary);
        coords << "Background.png,683,384\n";
        page << "scenes/" << kScene << "/split/texturePage0.png\r\n";
        for (int layer = 0; layer < kItemLayers; ++layer) {
            const std::string name = "REQ-item" + std::to_string(layer) + ".png";
            const std::string enginePath = std::string("scenes/") + kScene + "/split/" + name;
            // Paged layers reuse the study's rectangles in turn; if the study page has none, every
            // layer becomes a separate file. Layer 35, for example, gets items[35 % items.size()].
            if (layer < kPagedLayers && !studyPage.empty()) {
                const PageRect& rect = studyPage[static_cast<size_t>(layer) % studyPage.size()];
                page << enginePath << ',' << rect.x << ',' << rect.y << ',' << rect.width << ','
                     << rect.height << "\r\n";
            } else {
                fs::copy_file(items[static_cast<size_t>(layer) % items.size()], split / name);
                // Only layers outside the page add a decoded file; the page image is listed once,
                // above.
                decodedFiles.push_back(enginePath);
            }
            // Centres fall in 100..1265 by 100..599; for example, layer 2 sits at (294, 206).
            coords << name << ',' << 100 + (layer * 97) % 1166 << ',' << 100 + (layer * 53) % 500 << '\n';
        }
        std::ofstream(root / "scenes" / kScene / (std::string(kScene) + ".txt"))
            << "ACT1NextLev = mainMenu,\n";

        // Saved here and restored by the destructor.
        savedDataFolder = RT50::GetDataFolder();
        RT50::SetDataFolder(root.string());
        hxCCoreRegistry& core = hxGetCore();
        // The registry is given raw pointers; the destructor takes them back and deletes them in
        // reverse order.
        auto* components = new hxCHOGComponentFactory();
        core.componentFactory.Set(components);
        components->RegisterAll();
        core.entityFactory.Set(new hxCHOGEntityFactory());
        core.textureManager.Set(new hxCTextureManager());
    }
    ~BenchScene() {
        hxCCoreRegistry& core = hxGetCore();
        delete core.textureManager.Take();
        delete core.entityFactory.Take();
        delete core.componentFactory.Take();
        RT50::SetDataFolder(savedDataFolder);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::vector<std::string> decodedFiles; // the image files a load decodes

  private:
    fs::path root;
    std::string savedDataFolder;
};

// Built on first use, so the files exist before either benchmark times anything; destroyed at
// exit, which removes the folder.
BenchScene& Scene() {
    static BenchScene scene;
    return scene;
}

void BM_LoadSceneThroughTheLevel(benchmark::State& state) {
    BenchScene& scene = Scene();
    for (auto _ : state) {
        // The level is destroyed at the end of the inner block. Clearing the level textures
        // afterwards makes the next iteration decode every image again instead of reusing them.
        hxCDataFile playerFile("");
        {
            hxCHOGGameLevel level(playerFile);
            level.Load(kScene, nullptr);
            benchmark::DoNotOptimize(&level);
        }
        hxGetTextureManager()->ClearLevelTextures();
    }
    // With a non-empty study page, the count is 31: the background, the page image and the 29
    // unpaged layers.
    state.counters["decoded files"] = static_cast<double>(scene.decodedFiles.size());
}
BENCHMARK(BM_LoadSceneThroughTheLevel)->Unit(benchmark::kMillisecond);

void BM_DecodeTheSameImagesOnly(benchmark::State& state) {
    BenchScene& scene = Scene();
    for (auto _ : state) {
        // Loads each listed file once; the vector frees the textures at the end of every
        // iteration.
        std::vector<std::shared_ptr<RT50::TTexture>> pictures;
        for (const std::string& file : scene.decodedFiles)
            pictures.push_back(RT50::TTexture::Load(file));
        benchmark::DoNotOptimize(pictures.data());
    }
}
BENCHMARK(BM_DecodeTheSameImagesOnly)->Unit(benchmark::kMillisecond);
} // namespace
