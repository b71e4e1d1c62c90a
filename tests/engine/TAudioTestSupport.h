#pragma once
// Sound tests run the real engine output: either SDL's dummy audio driver (a real mixer and real decoding,
// no sound card, real time) or the silent output on a clock the test advances. Sound files come from
// tests/fixtures/audio/ (see make_fixtures.sh there), named "audio/<file>.ogg" under the data folder.

#include "engine/TAudio.h"
#include "engine/TFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

namespace RT50 {
// Parameterised sound tests print the output by name (in their test names too).
inline void PrintTo(TAudioOutput output, std::ostream* out) {
    *out << (output == TAudioOutput::Device ? "Device" : "Silent");
}
} // namespace RT50

// The test-name suffix of a sound test run on each output.
inline std::string OutputName(const testing::TestParamInfo<RT50::TAudioOutput>& info) {
    return info.param == RT50::TAudioOutput::Device ? "DummyDevice" : "Silent";
}

inline const std::string kAudioFixtureFolder = FERNWOOD_SOURCE_DIR "/tests/fixtures";

class AudioTestOutput {
  public:
    explicit AudioTestOutput(RT50::TAudioOutput output, const std::string& dataFolder = kAudioFixtureFolder) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        oldDataFolder = RT50::GetDataFolder();
        RT50::SetDataFolder(dataFolder);
        fakeNowMs() = 1000;
        if (output == RT50::TAudioOutput::Silent)
            RT50::SetAudioClock([] { return fakeNowMs(); });
        RT50::InitAudio(output);
    }
    ~AudioTestOutput() {
        RT50::ShutdownAudio();
        RT50::SetAudioClock(nullptr);
        RT50::SetDataFolder(oldDataFolder);
    }

    bool IsSilent() const { return RT50::IsAudioSilent(); }

    // Lets time pass: real time on the device (by the wall clock, however late the sleeps wake), the fake
    // clock when silent; completions are delivered every 5 ms as the main loop would.
    void Pass(int ms) {
        if (!RT50::IsAudioSilent()) {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                    std::chrono::milliseconds(5), deadline - std::chrono::steady_clock::now()));
                RT50::DeliverAudioCompletions();
            }
            return;
        }
        for (int passed = 0; passed < ms; passed += 5) {
            Step(std::min(5, ms - passed));
            RT50::DeliverAudioCompletions();
        }
    }

    // Lets time pass until the condition holds (checked every 5 ms); false when it still fails after
    // timeoutMs. Completions are delivered before each check unless deliver is false.
    template <class Condition>
    bool PassUntil(Condition condition, int timeoutMs = 4000, bool deliver = true) {
        for (int passed = 0; passed <= timeoutMs; passed += 5) {
            if (deliver)
                RT50::DeliverAudioCompletions();
            if (condition())
                return true;
            Step(5);
        }
        return false;
    }

  private:
    std::string oldDataFolder;

    void Step(int ms) {
        if (RT50::IsAudioSilent())
            fakeNowMs() += static_cast<uint32_t>(ms);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    static uint32_t& fakeNowMs() {
        static uint32_t now = 0;
        return now;
    }
};
