// Opening a layout of 200 elements (panels, buttons, text buttons and text boxes under one menu panel)
// whose images are already loaded: the tokeniser, the builder, placing, adding to the scene and the
// attaching update. Target: well under one 16 ms frame. The sprites come from a recording source, so the
// figure is the layout reader's own cost; the diagnostic lines go to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "../tests/gui/FakeGuiSprites.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxCWindowManager.h"

namespace {

std::string MakeLayout(int elements) {
    std::string text = "styleDefine \"button\" {\n"
                       "  imageUp=gui/graphics/buttons/generic/buttonup.png\n"
                       "  imageOver=gui/graphics/buttons/generic/buttonrollover.png\n"
                       "  imageDown=gui/graphics/buttons/generic/buttondown.png\n"
                       "}\n"
                       "# two hundred elements\n"
                       "Panel {\n  name \"BenchWindow\"\n  fadeAlphaPercentage 60\n  width 1366 height 768\n";
    const char* kinds[4] = {"Panel", "Button", "TextButton", "TextBox"};
    for (int i = 0; i < elements; ++i) {
        const char* kind = kinds[i % 4];
        text += std::string("  ") + kind + " {\n    name \"Element" + std::to_string(i) + "\"\n";
        text += "    xPos=" + std::to_string((i % 20) * 60 - 600) + "\n    yPos " +
                std::to_string((i / 20) * 70) + "\n";
        if (i % 4 == 0)
            text += "    image=gui/graphics/misc/panel.png\n";
        else if (i % 4 == 3)
            text += "    text \"bench.label\" font=fonts/HOGList.ttf lineSize 20 width 200 height 30\n";
        else
            text += "    styleUse \"button\"\n    text=\"&label\" font=fonts/HOGList.ttf lineSize 18\n";
        text += "  }\n";
    }
    text += "}\n";
    return text;
}

void BM_OpenLayout200(benchmark::State& state) {
    // Silence the loader's lines while measuring; the benchmark's report goes to the real stdout after.
    std::fflush(stdout);
    int savedStdout = dup(1);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    hxCCoreRegistry& core = hxGetCore();
    guitest::InstallGuiFactories();
    auto* manager = new hxCWindowManager(nullptr);
    core.windowManager.Set(manager);
    manager->SetSpriteSource(std::make_unique<guitest::FakeSpriteSource>());
    const std::string layout = MakeLayout(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        hxCWindow* window = manager->OpenLayoutText(layout, "bench.txt", true, manager->GetRootWindow());
        manager->UpdateGui(16);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        manager->RequestClose(window, false);
        state.ResumeTiming();
    }
    delete core.windowManager.Take();
    delete core.menuFactory.Take();
    delete core.keyInputHandler.Take();
    std::fflush(stdout);
    dup2(savedStdout, 1);
    close(savedStdout);
    close(devNull);
}

} // namespace

BENCHMARK(BM_OpenLayout200)->Arg(200)->Unit(benchmark::kMillisecond);
