// Feeds arbitrary bytes to the effect script loader as a Lua script, then runs the effect for a while:
// nothing a script says may crash the game, loop for ever or reach outside the sandbox.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TParticleSystem.h"

namespace {
class FixedPoint : public RT50::TParticleFunction {
  public:
    const char* GetClassName() const override { return "FixedPoint"; }
    int GetValueCount() const override { return 2; }
    void GetValues(float* values) const override {
        values[0] = 400.0f;
        values[1] = 300.0f;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    RT50::TParticleSystem system;
    system.SetSeed(7);
    system.RegisterFunction("dLocus", std::make_shared<FixedPoint>());
    system.RegisterFunction("dUp", std::make_shared<FixedPoint>());
    int children = 0;
    system.SetCreateFxHandler([&children](const RT50::TFxChildRequest&) { ++children; });
    if (system.LoadScriptText(text, "fuzz.lua")) {
        for (int step = 0; step < 50; ++step)
            system.Advance(12);
        system.Reset();
        system.Advance(48);
        (void)system.IsFinished();
    }
    return 0;
}
