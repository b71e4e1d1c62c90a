// The entity manager on a scene of 500 entities (attributes, a sprite and a pointer-reactive component each,
// in a main picture and two close-ups): one update, finding the entity under the pointer, and saving plus
// restoring the whole scene. Targets: update under 0.1 ms, GetEntityUnderPoint under 20 us, Save plus Load
// under 5 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchBoxSprite.h"
#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIMouseOverComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGComponentFactory.h"

namespace {
constexpr int kEntityCount = 500;

class BenchClickable : public hxIMouseOverComponent {
  public:
    static constexpr const char* kTypeName = "BenchClickable";
    static uint32_t TypeId() { return HashTypeName(kTypeName); }
    using hxIMouseOverComponent::hxIMouseOverComponent;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* owner) const override {
        return std::make_unique<BenchClickable>(owner);
    }
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }
};

struct BenchScene {
    BenchScene() {
        componentFactory.RegisterAll();
        componentFactory.Register<BenchClickable>();
        hxGetCore().componentFactory.Set(&componentFactory);
        hxGetCore().entityFactory.Set(&entityFactory);
        manager = std::make_unique<hxCEntityManager>("scenes/bench/bench.txt", parameters, 1);
        int32_t group = -1;
        for (int i = 0; i < kEntityCount; ++i) {
            std::string name =
                (i == 0 || i == 300 || i == 400) ? "Background" : "HDN-item" + std::to_string(i);
            if (name == "Background")
                ++group;
            hxIEntity* entity = manager->CreateEntityInGroup(name, group, "scenes/bench/split/");
            manager->SetUpEntity(name, "scenes/bench/split/");
            auto* spriteComponent = entity->GetComponent<hxCSpriteComponent>();
            spriteComponent->SetSprite(std::make_shared<BenchBoxSprite>(60, 60));
            // Items stand in a grid clear of the point the benchmark asks about.
            spriteComponent->SetPosition(100 + (i % 20) * 60, 100 + (i / 20) * 20);
            spriteComponent->SetTurnSpeed(0.001f);
            spriteComponent->SetTargetAngle(3.0f);
            entity->AddComponent(BenchClickable::TypeId());
        }
    }
    ~BenchScene() {
        hxGetCore().componentFactory.Set(nullptr);
        hxGetCore().entityFactory.Set(nullptr);
    }

    hxCHOGComponentFactory componentFactory;
    hxCHOGEntityFactory entityFactory;
    hxCAttributeSet parameters;
    std::unique_ptr<hxCEntityManager> manager;
};

void BM_ManagerUpdate(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.manager->Update(16);
}
BENCHMARK(BM_ManagerUpdate)->Unit(benchmark::kMicrosecond);

// The point lies under no entity, so every entity of the main picture (300) is tested.
void BM_GetEntityUnderPoint(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.manager->GetEntityUnderPoint({5, 5}, 1, nullptr));
}
BENCHMARK(BM_GetEntityUnderPoint)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoad(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state) {
        hxCSaveText saved;
        scene.manager->Save(saved);
        hxCEntityManager restored("scenes/bench/bench.txt", scene.parameters, 1);
        hxCSaveText reading(saved.GetText());
        restored.Load(reading);
        benchmark::DoNotOptimize(restored.GetGroups().size());
    }
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMillisecond);
} // namespace
