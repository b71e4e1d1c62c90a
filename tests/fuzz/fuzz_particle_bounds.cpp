// Runs arbitrary bytes as an effect script whose CreateFx calls load the same script again, as an effect
// that makes itself would, and checks the bounds a hostile script must stay within, not only that nothing
// crashes: each load of the whole tree ends within its time limit (with room for a slow, sanitised build),
// makes at most the capped number of effects, keeps the Lua memory of its open states under the cap and
// gives all of it back, and the effects' live particles stay under the scene's bound while they run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzParticleFunctions.h"
#include "engine/TParticleSystem.h"

namespace {
using RT50::TParticleSystem;

// The time limit, plus what one library call may overrun it by and a sanitised build's slowness.
const auto kLoadBound = std::chrono::milliseconds(TParticleSystem::kTimeLimitMs + 2000);
const auto kAdvanceBound = std::chrono::milliseconds(2000);

[[noreturn]] void Broken(const char* bound) {
    std::fprintf(stderr, "fuzz_particle_bounds: %s\n", bound);
    std::abort();
}

struct Tree {
    std::string script;
    std::vector<std::unique_ptr<TParticleSystem>> effects;
    size_t peakLuaMemory = 0;

    TParticleSystem& Make() {
        effects.push_back(std::make_unique<TParticleSystem>());
        TParticleSystem& system = *effects.back();
        system.SetSeed(7);
        fuzz::RegisterFixedPoints(system);
        system.SetCreateFxHandler([this](const RT50::TFxChildRequest&) {
            peakLuaMemory = std::max(peakLuaMemory, TParticleSystem::GetLuaMemoryInUse());
            if (effects.size() > static_cast<size_t>(TParticleSystem::kMaxEffectsPerTree))
                Broken("more effects than the cap");
            Make().LoadScriptText(script, "fuzz/child.lua");
        });
        return system;
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The scripts' diagnostic lines would drown the fuzzer's own.
    std::freopen("/dev/null", "w", stdout);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tree tree;
    tree.script.assign(reinterpret_cast<const char*>(data), size);
    TParticleSystem& top = tree.Make();
    auto start = std::chrono::steady_clock::now();
    top.LoadScriptText(tree.script, "fuzz/top.lua");
    if (std::chrono::steady_clock::now() - start > kLoadBound)
        Broken("a load ran past its time limit");
    if (tree.peakLuaMemory > TParticleSystem::kMaxLuaMemoryBytes)
        Broken("the open states used more Lua memory than the cap");
    if (TParticleSystem::GetLuaMemoryInUse() != 0)
        Broken("a state's memory was not given back");
    for (int step = 0; step < 20; ++step) {
        start = std::chrono::steady_clock::now();
        for (auto& effect : tree.effects)
            effect->Advance(48);
        if (std::chrono::steady_clock::now() - start > kAdvanceBound)
            Broken("advancing the effects ran past its time bound");
        if (TParticleSystem::GetSceneLiveParticleCount() > TParticleSystem::kMaxSceneParticles)
            Broken("more live particles than the scene's bound");
    }
    return 0;
}
