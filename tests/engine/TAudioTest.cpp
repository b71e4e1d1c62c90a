/*
 * Drives the sound layer through its two outputs. AudioTestOutput opens either a real device or
 * the silent output and lets test time pass. The tests load sounds whose query string chooses the
 * group and in-memory decoding, then play them. They check completion, stopping, group control,
 * volume clamping and the loudness of the mix. Most tests run once per output through the
 * parameterised fixture, and those that need one particular output, or no device at all, set it up
 * themselves.
 */
#include "engine/TAudio.h"
#include "TestSupport.h"
#include "engine/TAudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using RT50::TAudioOutput;

// Counts completions and remembers the thread that delivered them.
struct CountingCallBack : RT50::TSoundCallBack {
    void OnSoundCompleted(RT50::TSoundInstance& instance) override {
        ++calls;
        thread = std::this_thread::get_id();
        // This is read inside the callback, so it shows whether the instance already counts as
        // done when it is told.
        doneWhenTold = instance.IsDone();
    }
    int calls = 0;
    std::thread::id thread;
    bool doneWhenTold = false;
};

class TAudioOnEitherOutput : public testing::TestWithParam<TAudioOutput> {
  protected:
    // Each test gets a freshly opened output. The assert checks that the output asked for is the
    // one obtained, so a device that failed to open cannot pass as the device case.
    void SetUp() override {
        output = std::make_unique<AudioTestOutput>(GetParam());
        ASSERT_EQ(output->IsSilent(), GetParam() == TAudioOutput::Silent);
    }
    // Closing the output after each test leaves none open for the next.
    void TearDown() override { output.reset(); }
    std::unique_ptr<AudioTestOutput> output;
};

// Every TEST_P runs twice, once on the device and once silent, named by OutputName.
INSTANTIATE_TEST_SUITE_P(Outputs, TAudioOnEitherOutput,
                         testing::Values(TAudioOutput::Device, TAudioOutput::Silent), OutputName);

TEST(TAudio, DummyDriverOpensARealDevice) {
    AudioTestOutput output(TAudioOutput::Device);
    EXPECT_FALSE(output.IsSilent());
}

TEST_P(TAudioOnEitherOutput, LoadReadsGroupStreamingAndDecodedLength) {
    struct Case {
        const char* path;
        const char* name;
        int group;
        bool streamed;
        uint32_t durationMs;
    };
    // Without inmemory a sound is streamed, and without group it falls in group 0. The query is
    // not part of the name. Durations are the fixtures' decoded lengths, allowed 5 ms either way.
    const Case cases[] = {
        {"audio/beep.ogg?group=0,inmemory", "audio/beep.ogg", 0, false, 200},
        {"audio/chime.ogg?group=1,inmemory", "audio/chime.ogg", 1, false, 350},
        {"audio/music_a.ogg?group=1", "audio/music_a.ogg", 1, true, 1000},
        {"audio/music_b.ogg", "audio/music_b.ogg", 0, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<RT50::TSound> sound = RT50::LoadSound(c.path);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->GetName(), c.name);
        EXPECT_EQ(sound->GetGroup(), c.group);
        EXPECT_EQ(sound->IsStreamed(), c.streamed);
        EXPECT_NEAR(sound->GetDurationMs(), c.durationMs, 5);
    }
}

TEST_P(TAudioOnEitherOutput, InstanceCompletesOnceThroughDeliveryOnTheMainThread) {
    // One-second sounds, so that a loaded machine's scheduling cannot make them look done at 80 ms.
    for (const char* path : {"audio/music_a.ogg?group=0,inmemory", "audio/music_b.ogg?group=1"}) {
        SCOPED_TRACE(path);
        std::shared_ptr<RT50::TSound> sound = RT50::LoadSound(path);
        ASSERT_NE(sound, nullptr);
        CountingCallBack callback;
        auto start = std::chrono::steady_clock::now();
        std::shared_ptr<RT50::TSoundInstance> instance = RT50::PlaySound(sound, false);
        instance->SetCallBack(&callback);
        EXPECT_EQ(instance->GetGroup(), sound->GetGroup());
        // 80 ms is far short of the one-second length, so there is neither done nor a callback
        // yet.
        output->Pass(80);
        EXPECT_FALSE(instance->IsDone());
        EXPECT_EQ(callback.calls, 0);

        ASSERT_TRUE(output->PassUntil([&] { return callback.calls > 0; }));
        EXPECT_EQ(callback.calls, 1);
        // The callback must run on the test's own thread, the one that passes time.
        EXPECT_EQ(callback.thread, std::this_thread::get_id());
        EXPECT_TRUE(callback.doneWhenTold);
        if (!output->IsSilent()) { // played for real: its length less the few blocks mixed ahead
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
        }
        // More time after completion must not report it again.
        output->Pass(100);
        EXPECT_EQ(callback.calls, 1);
    }
}

TEST(TAudio, SilentCompletionIsDueExactlyAtTheDecodedLength) {
    AudioTestOutput output(TAudioOutput::Silent);
    for (const char* path : {"audio/beep.ogg?group=0,inmemory", "audio/chime.ogg?group=1"}) {
        SCOPED_TRACE(path);
        std::shared_ptr<RT50::TSound> sound = RT50::LoadSound(path);
        std::shared_ptr<RT50::TSoundInstance> instance = RT50::PlaySound(sound, false);
        // Silent timing is exact: 5 ms short of the length the sound still plays, and at the
        // length it is done.
        output.Pass(static_cast<int>(sound->GetDurationMs()) - 5);
        EXPECT_FALSE(instance->IsDone());
        output.Pass(5);
        EXPECT_TRUE(instance->IsDone());
    }
}

TEST_P(TAudioOnEitherOutput, StoppedAndLoopingInstancesNeverComplete) {
    CountingCallBack callback;
    std::shared_ptr<RT50::TSoundInstance> loopStream =
        RT50::PlaySound(RT50::LoadSound("audio/beep.ogg?group=1"), true);
    std::shared_ptr<RT50::TSoundInstance> loopMemory =
        RT50::PlaySound(RT50::LoadSound("audio/beep.ogg?group=0,inmemory"), true);
    std::shared_ptr<RT50::TSoundInstance> stopped =
        RT50::PlaySound(RT50::LoadSound("audio/chime.ogg"), false);
    for (auto* instance : {loopStream.get(), loopMemory.get(), stopped.get()})
        instance->SetCallBack(&callback);
    // Stopping marks the instance done at once, without a callback.
    stopped->Stop();
    EXPECT_TRUE(stopped->IsDone());

    output->Pass(700); // the 200 ms loops go round three times
    EXPECT_FALSE(loopStream->IsDone());
    EXPECT_FALSE(loopMemory->IsDone());
    // The stopped instance no longer counts, and only the two loops do.
    EXPECT_EQ(RT50::GetPlayingSoundCount(), 2);
    loopStream->Stop();
    loopMemory->Stop();
    output->Pass(100);
    EXPECT_TRUE(loopStream->IsDone());
    // Neither the stops nor the loops' rounds raised a completion.
    EXPECT_EQ(callback.calls, 0);
    EXPECT_EQ(RT50::GetPlayingSoundCount(), 0);
}

TEST_P(TAudioOnEitherOutput, StoppingAGroupLeavesTheOtherGroupPlaying) {
    auto effect = RT50::PlaySound(RT50::LoadSound("audio/chime.ogg?group=0,inmemory"), true);
    auto ambient = RT50::PlaySound(RT50::LoadSound("audio/music_b.ogg?group=0"), true);
    auto music = RT50::PlaySound(RT50::LoadSound("audio/music_a.ogg?group=1"), true);
    // Effects stops both the in-memory and the streamed group-0 sound. The group-1 music plays on
    // until everything is stopped.
    RT50::StopSoundGroup(RT50::kSoundGroupEffects);
    EXPECT_TRUE(effect->IsDone());
    EXPECT_TRUE(ambient->IsDone());
    EXPECT_FALSE(music->IsDone());
    RT50::StopAllSounds();
    EXPECT_TRUE(music->IsDone());
}

TEST_P(TAudioOnEitherOutput, ManyEffectsPlayAtOnceAndAllComplete) {
    std::shared_ptr<RT50::TSound> sound = RT50::LoadSound("audio/beep.ogg?group=0,inmemory");
    CountingCallBack callback;
    std::vector<std::shared_ptr<RT50::TSoundInstance>> instances;
    for (int i = 0; i < 80; ++i) { // more than the mixer's first 32 channels
        instances.push_back(RT50::PlaySound(sound, false));
        instances.back()->SetCallBack(&callback);
    }
    EXPECT_EQ(RT50::GetPlayingSoundCount(), 80);
    // Each of the 80 must report once, and none may be left playing.
    ASSERT_TRUE(output->PassUntil([&] { return callback.calls == 80; }));
    EXPECT_EQ(RT50::GetPlayingSoundCount(), 0);
}

TEST_P(TAudioOnEitherOutput, VolumesAreKeptWithinZeroAndOne) {
    // Values outside 0 to 1 are clamped to the nearer end rather than refused: 1.5 reads back as
    // 1, and -1 as 0.
    RT50::SetSoundGroupVolume(RT50::kSoundGroupMusic, 0.25f);
    RT50::SetSoundGroupVolume(RT50::kSoundGroupEffects, 1.5f);
    RT50::SetSoundMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(RT50::kSoundGroupMusic), 0.25f);
    EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(RT50::kSoundGroupEffects), 1.0f);
    EXPECT_FLOAT_EQ(RT50::GetSoundMasterVolume(), 0.0f);
}

// The dummy device really mixes: the output carries the decoded sound, scaled by group and overall volume.
TEST(TAudio, MixedOutputFollowsGroupAndMasterVolume) {
    AudioTestOutput output(TAudioOutput::Device);
    ASSERT_FALSE(output.IsSilent());
    auto quietPeak = [&] {
        output.Pass(80); // lets blocks mixed before the change drain
        RT50::TakeAudioOutputPeak();
        output.Pass(120);
        return RT50::TakeAudioOutputPeak();
    };
    auto music = RT50::PlaySound(RT50::LoadSound("audio/music_a.ogg?group=1"), true);
    auto effect = RT50::PlaySound(RT50::LoadSound("audio/music_b.ogg?group=0,inmemory"), true);
    // Both sounds together give a clear peak.
    EXPECT_GT(quietPeak(), 0.1f);

    RT50::SetSoundGroupVolume(RT50::kSoundGroupEffects, 0.0f);
    float musicAlone = quietPeak();
    EXPECT_GT(musicAlone, 0.1f);
    RT50::SetSoundGroupVolume(RT50::kSoundGroupMusic, 0.0f);
    // With both groups at 0 the mix is exactly silent.
    EXPECT_EQ(quietPeak(), 0.0f);

    RT50::SetSoundGroupVolume(RT50::kSoundGroupMusic, 1.0f);
    RT50::SetSoundMasterVolume(0.5f);
    // Master 0.5 halves the music-alone peak, within a tenth of it. Master 0 silences the mix
    // whatever the group volumes are.
    EXPECT_NEAR(quietPeak(), musicAlone * 0.5f, musicAlone * 0.1f);
    RT50::SetSoundMasterVolume(0.0f);
    EXPECT_EQ(quietPeak(), 0.0f);
}

TEST(TAudio, WithoutADeviceSoundsPlaySilentlyForTheirLength) {
    // SDL cannot find a driver by this name, so opening the device fails: InitAudio returns false
    // and sounds fall back to playing silently. The data folder is pointed at the fixtures because
    // no AudioTestOutput sets it here.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::string oldDataFolder = RT50::GetDataFolder();
    RT50::SetDataFolder(kAudioFixtureFolder);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(RT50::InitAudio(TAudioOutput::Device));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("sounds play silently"), std::string::npos) << printed;

    CountingCallBack callback;
    auto start = std::chrono::steady_clock::now();
    auto instance = RT50::PlaySound(RT50::LoadSound("audio/beep.ogg?group=0,inmemory"), false);
    ASSERT_NE(instance, nullptr);
    instance->SetCallBack(&callback);
    // Nothing else passes time here, so the loop sleeps and delivers completions itself for up to
    // 3 s. The 200 ms beep must not complete before its length.
    while (callback.calls == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RT50::DeliverAudioCompletions();
    }
    EXPECT_EQ(callback.calls, 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    // Audio is shut down, and the dummy driver and the data folder are restored, so later tests
    // open the device as before.
    RT50::ShutdownAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RT50::SetDataFolder(oldDataFolder);
}

// Every kind of bad file loads as none, is reported once by name, and leaves playing sounds alone.
TEST(TAudio, BadFilesLoadAsNoneWithOneDiagnosticEach) {
    namespace fs = std::filesystem;
    fernwood_test::ScratchFolder scratch("fernwood-audio");
    const fs::path folder = scratch.Path();
    fs::create_directories(folder / "audio");
    // A scratch data folder holds a good music file, the bad fixtures, a zero-byte file and a file
    // cut to the first 200 bytes of the good one.
    for (const char* file : {"music_a.ogg", "truncated.ogg", "not_vorbis.ogg"})
        fs::copy_file(fs::path(kAudioFixtureFolder) / "audio" / file, folder / "audio" / file);
    std::ofstream(folder / "audio/empty.ogg").close();
    {
        std::ifstream whole(folder / "audio/music_a.ogg", std::ios::binary);
        std::vector<char> bytes(200);
        whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(folder / "audio/headers_only.ogg", std::ios::binary).write(bytes.data(), 200);
    }
    AudioTestOutput output(TAudioOutput::Device, folder.string());
    // This sound plays from the same folder, so the failures can be shown not to disturb a sound
    // already playing.
    auto music = RT50::PlaySound(RT50::LoadSound("audio/music_a.ogg?group=1"), true);
    ASSERT_NE(music, nullptr);

    struct Case {
        const char* name;
        const char* problem;
    };
    const Case cases[] = {
        {"audio/missing.ogg", "file not found"}, {"audio/truncated.ogg", "truncated"},
        {"audio/headers_only.ogg", "truncated"}, {"audio/not_vorbis.ogg", "not an Ogg Vorbis file"},
        {"audio/empty.ogg", "empty file"},       {"../outside.ogg", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        // All three tries per file, across both loading modes, must give none.
        for (const char* query : {"?group=0,inmemory", "?group=1", "?group=0,inmemory"})
            EXPECT_EQ(RT50::LoadSound(std::string(c.name) + query), nullptr);
        std::string printed = testing::internal::GetCapturedStdout();
        // One line of ours over the three tries (the file layer may add its own line for a refused path).
        const std::string ours = std::string("Sound \"") + c.name + "\": ";
        size_t first = printed.find(ours);
        ASSERT_NE(first, std::string::npos) << printed;
        EXPECT_EQ(printed.find(ours, first + 1), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.problem, first), std::string::npos) << printed;
    }
    // The music still plays after every failure.
    EXPECT_FALSE(music->IsDone());
    RT50::ShutdownAudio();
}

} // namespace
