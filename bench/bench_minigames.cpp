// A jigsaw of 48 pieces being dragged: one frame's hit test of the pointer over the pieces and the drag
// update of the held piece, with the entity manager's update of the pieces. To be compared with the
// 500-entity hit test of bench_entities.cpp (BM_GetEntityUnderPoint).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchBoxSprite.h"
#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSpriteComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGComponentFactory.h"
#include "play/hxCMiniGameController.h"

namespace {
constexpr int kPieceCount = 48;

struct JigsawScene {
    JigsawScene() {
        componentFactory.RegisterAll();
        hxGetCore().componentFactory.Set(&componentFactory);
        hxGetCore().entityFactory.Set(&entityFactory);
        parameters.Set("stackOriginX", "100");
        parameters.Set("stackOriginY", "100");
        parameters.Set("xRange", "300");
        parameters.Set("yRange", "400");
        manager = std::make_unique<hxCEntityManager>("scenes/jig_bench/jig_bench.txt", parameters, 1);
        for (int i = 0; i <= kPieceCount; ++i) {
            const std::string name = i == 0 ? "Background" : "JIG-p" + std::to_string(i);
            hxIEntity* entity = manager->CreateEntityInGroup(name, 0, "");
            manager->SetUpEntity(name, "");
            auto* picture = entity->GetComponent<hxCSpriteComponent>();
            picture->SetSprite(std::make_shared<BenchBoxSprite>(90, 70));
            // Homes in an 8 x 6 grid on the right of the screen.
            picture->SetPosition(600 + (i % 8) * 90, 100 + (i / 8) * 70);
        }
        FncComponentInitLua initLua(parameters);
        manager->ForEachEntityComponent(initLua);
        manager->GetMiniGameController().SetUpAll(false);
        // The piece in the hand: the last one on the stack.
        held = manager->GetGroups().front().entities.back().get();
        manager->GetMiniGameController().TryPickUp(*held);
    }
    ~JigsawScene() {
        manager.reset();
        hxGetCore().componentFactory.Set(nullptr);
        hxGetCore().entityFactory.Set(nullptr);
    }

    hxCHOGComponentFactory componentFactory;
    hxCHOGEntityFactory entityFactory;
    hxCAttributeSet parameters;
    std::unique_ptr<hxCEntityManager> manager;
    hxIEntity* held = nullptr;
};

// One frame of dragging: the pointer moves, the held piece follows, the pieces update, and the hit test
// (the held piece excluded) runs at a point under no piece, so every piece is tested.
void BM_JigsawDragFrame(benchmark::State& state) {
    JigsawScene scene;
    int step = 0;
    for (auto _ : state) {
        const hxSPoint pointer{5 + (step++ & 63), 700};
        scene.manager->GetMiniGameController().MoveHeldPiece(pointer);
        scene.manager->Update(16);
        benchmark::DoNotOptimize(scene.manager->GetEntityUnderPoint(pointer, 128, scene.held));
    }
}
BENCHMARK(BM_JigsawDragFrame)->Unit(benchmark::kMicrosecond);

// The hit test alone over the 48 pieces.
void BM_JigsawHitTest(benchmark::State& state) {
    JigsawScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.manager->GetEntityUnderPoint({5, 700}, 128, scene.held));
}
BENCHMARK(BM_JigsawHitTest)->Unit(benchmark::kMicrosecond);
} // namespace
