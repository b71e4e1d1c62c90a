// Feeds arbitrary bytes to the effect script loader as a Lua script, then runs the effect for a while:
// nothing a script says may crash the game, loop for ever or reach outside the sandbox.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzParticleFunctions.h"
#include "engine/TParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    RT50::TParticleSystem system;
    system.SetSeed(7);
    fuzz::RegisterFixedPoints(system);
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
