#pragma once
// Sound tests run the real engine output: either SDL's dummy audio driver (a real mixer and real decoding,
// no sound card, real time) or the silent output on a clock the test advances. Sound files come from
// tests/fixtures/audio/ (see make_fixtures.sh there), named "audio/<file>.ogg" under the data folder.

#include "engine/TAudio.h"
#include "engine/TFile.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

inline const std::string kAudioFixtureFolder = FERNWOOD_SOURCE_DIR "/tests/fixtures";

class AudioTestOutput {
  public:
    explicit AudioTestOutput(RT50::TAudioOutput output, const std::string& dataFolder = kAudioFixtureFolder) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        RT50::SetDataFolder(dataFolder);
        fakeNowMs() = 1000;
        if (output == RT50::TAudioOutput::Silent)
            RT50::SetAudioClock([] { return fakeNowMs(); });
        RT50::InitAudio(output);
    }
    ~AudioTestOutput() {
        RT50::ShutdownAudio();
        RT50::SetAudioClock(nullptr);
    }

    bool IsSilent() const { return RT50::IsAudioSilent(); }

    // Lets time pass: real time on the device, the fake clock when silent; completions are delivered every
    // 5 ms as the main loop would.
    void Pass(int ms) {
        for (int passed = 0; passed < ms; passed += 5) {
            Step(std::min(5, ms - passed));
            RT50::DeliverAudioCompletions();
        }
    }

    // Lets time pass until the condition holds (checked every 5 ms); false when it still fails after
    // timeoutMs.
    template <class Condition> bool PassUntil(Condition condition, int timeoutMs = 4000) {
        for (int passed = 0; passed <= timeoutMs; passed += 5) {
            RT50::DeliverAudioCompletions();
            if (condition())
                return true;
            Step(5);
        }
        return false;
    }

  private:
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
