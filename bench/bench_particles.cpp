// Particle benchmark on the headless software renderer: one frame of 5 effects with 2,000 live particles in
// all (one 12 ms simulation step and the drawing), against drawing the same number of plain sprites with
// SDL_RenderCopy straight to the renderer (target: at most 1.5 x per particle).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/TEngine.h"
#include "engine/TEngineInternal.h"
#include "engine/TFxSprite.h"
#include "engine/TOptions.h"
#include "engine/TTexture.h"

namespace {
// With kParticlesPerEffect this gives 2,000 particles, the same count the script's burst of 400
// per effect yields and the number of plain sprites drawn for comparison.
constexpr int kEffects = 5;
constexpr int kParticlesPerEffect = 400;

// Both benchmarks share this one instance, so the engine is started once per process and the same
// star texture feeds both the particles and the plain sprites.
class ParticleWorld {
  public:
    // A function-local static, built on the first call; whichever benchmark runs first pays for
    // the engine start and the effect loading, outside its timed loop.
    static ParticleWorld& Get() {
        static ParticleWorld world;
        return world;
    }
    std::vector<std::shared_ptr<RT50::TFxSprite>> effects;
    std::shared_ptr<RT50::TTexture> star;

  private:
    // The engine is started with the temporary folder as its data folder before the texture and
    // script are written there, and both are written before any effect loads them by relative
    // path.
    ParticleWorld() {
        std::filesystem::path root = std::filesystem::temp_directory_path() / "fernwood-bench-particles";
        std::filesystem::create_directories(root / "particles");
        RT50::TOptions options;
        options.headless = true;
        options.dataDir = root.string();
        options.userDir = (root / "user").string();
        RT50::StartEngine(options);
        star = RT50::TTexture::CreateBlank(16, 16);
        int pitch = 0;
        // The pixels are indexed as y * pitch + x, so pitch is used here as a count of 32-bit
        // pixels per row.
        uint32_t* pixels = star->LockPixels(pitch);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels[y * pitch + x] = (x + y) % 3 == 0 ? 0x80FFFFFFu : 0xFFFFE080u;
        star->UnlockPixels();
        // Saved as a PNG because the emitter script names the texture by its file path.
        star->SavePng((root / "particles/star.png").string());
        // Particles that live for ever, so the count stays at 400 per effect.
        std::ofstream(root / "particles/bench.lua")
            << "Emitter{ texture = 'particles/star.png', burst = 400, max = 400, life = 1000, area = {300, "
               "200},"
               " speed = {5, 20}, colour = {'FFFFFFFF', 'FFC080FF'}, alpha = {1, 0.5}, scale = {1, 1.5} }";
        // The five effects sit at x = 200, 440, 680, 920 and 1160 on the row y = 384.
        for (int i = 0; i < kEffects; ++i) {
            auto effect = std::make_shared<RT50::TFxSprite>(0);
            effect->GetParticleSystem().LoadScript("particles/bench.lua");
            effect->SetPosition(200.0f + 240.0f * static_cast<float>(i), 384.0f);
            // Stepped once before any timing, so the burst is in place when BM_ParticleEffects
            // counts live particles.
            effect->GetParticleSystem().Advance(12);
            effects.push_back(effect);
        }
    }
};

void DrawFrame(const std::function<void()>& draw) {
    RT50::BeginDraw();
    RT50::Begin2D();
    draw();
    RT50::End2D();
    RT50::EndDraw();
}

void BM_ParticleEffects(benchmark::State& state) {
    ParticleWorld& world = ParticleWorld::Get();
    // The live count is read once, before the loop, and used for every iteration; it is not
    // re-read after later steps.
    size_t live = 0;
    for (const auto& effect : world.effects)
        live += effect->GetParticleSystem().GetLiveParticleCount();
    for (auto _ : state) {
        DrawFrame([&] {
            for (const auto& effect : world.effects) {
                effect->GetParticleSystem().Advance(12);
                effect->Draw(RT50::TTransform(), -1);
            }
        });
    }
    state.counters["particles"] = static_cast<double>(live);
    // Items are iterations times particles, so items per second compare per particle with
    // BM_PlainSdlSprites.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(live));
}
BENCHMARK(BM_ParticleEffects)->Unit(benchmark::kMillisecond);

void BM_PlainSdlSprites(benchmark::State& state) {
    ParticleWorld& world = ParticleWorld::Get();
    // Draws straight on the engine's own SDL renderer, so both benchmarks share the same target
    // and the same DrawFrame overhead.
    SDL_Renderer* renderer = RT50::Internal::GetVideo().renderer;
    SDL_Texture* texture = world.star->GetRendererTexture();
    // Alpha blending is set so each copy blends the half-transparent texels as a particle would.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<SDL_FRect> places;
    // Positions spread in a band: i = 1 gives (87, 337); x stays in 50 to 1249 and y in 284 to
    // 483, around the effects' row at 384. The size 16 x 1.2 = 19.2 lies in the script's scale
    // range of 1 to 1.5.
    for (int i = 0; i < kEffects * kParticlesPerEffect; ++i)
        places.push_back({static_cast<float>(50 + (i * 37) % 1200), static_cast<float>(284 + (i * 53) % 200),
                          16.0f * 1.2f, 16.0f * 1.2f});
    for (auto _ : state) {
        DrawFrame([&] {
            for (const SDL_FRect& place : places)
                SDL_RenderCopyF(renderer, texture, nullptr, &place);
        });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(places.size()));
}
BENCHMARK(BM_PlainSdlSprites)->Unit(benchmark::kMillisecond);

} // namespace
