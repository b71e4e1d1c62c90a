/*
 * Tests the audio manager on the engine's sound output, and each test runs once on a device and
 * once on a silent test clock. The manager keeps a list of active sound records, each a name with
 * its playing instance, and a cache of loaded sounds by name. The tests check how PlayMusic,
 * PlaySound, StopSounds, StopSound and StopSpeech change both, and how completions delivered by
 * the engine remove records. They also check that destroying the manager leaves sounds playing.
 */
#include "platform/hxCAudioManagerRT.h"

#include "engine/TAudioTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using RT50::TAudioOutput;

const std::string kMusicA = "audio/music_a.ogg";
const std::string kMusicB = "audio/music_b.ogg";
const std::string kBeep = "audio/beep.ogg";   // 200 ms
const std::string kChime = "audio/chime.ogg"; // 350 ms

// The manager on the real engine output: SDL's dummy device, or silent on a test clock. The logic must be the
// same on both.
class AudioManager : public testing::TestWithParam<TAudioOutput> {
  protected:
    void SetUp() override {
        output = std::make_unique<AudioTestOutput>(GetParam());
        // Checks that the output really is the kind requested, so each instantiation tests what
        // its parameter names.
        ASSERT_EQ(output->IsSilent(), GetParam() == TAudioOutput::Silent);
        manager = std::make_unique<hxCAudioManagerRT>();
    }
    void TearDown() override {
        // The manager is released before the output it plays through.
        manager.reset();
        output.reset();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Names come back in record order, which later tests rely on to pick Instance(0),
        // Instance(1) and so on.
        for (const auto& record : manager->GetActiveSounds())
            names.push_back(record->name);
        return names;
    }
    std::shared_ptr<RT50::TSoundInstance> Instance(size_t index) const {
        // at throws when index is past the records, failing the test rather than reading beyond
        // the list.
        return manager->GetActiveSounds().at(index)->instance;
    }

    std::unique_ptr<AudioTestOutput> output;
    std::unique_ptr<hxCAudioManagerRT> manager;
};

// Every TEST_P below runs twice, once per output.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioManager, testing::Values(TAudioOutput::Device, TAudioOutput::Silent),
                         OutputName);

TEST_P(AudioManager, ConstructionSetsBothGroupVolumesToThreeQuarters) {
    EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupEffects), 0.75f);
    EXPECT_FLOAT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupMusic), 0.75f);
}

TEST_P(AudioManager, PlayMusicOfThePlayingTrackDoesNotRestartIt) {
    manager->PlayMusic(kMusicA);
    ASSERT_EQ(Names(), std::vector<std::string>{kMusicA});
    auto track = Instance(0);
    output->Pass(50);
    // A second PlayMusic of the playing track keeps the same instance running, looping, streamed
    // and named as the music.
    manager->PlayMusic(kMusicA);
    EXPECT_EQ(Names(), std::vector<std::string>{kMusicA});
    EXPECT_EQ(Instance(0), track);
    EXPECT_FALSE(track->IsDone());
    EXPECT_TRUE(track->IsLooping());
    EXPECT_TRUE(manager->GetCachedSound(kMusicA)->IsStreamed());
    EXPECT_EQ(manager->GetMusicName(), kMusicA);
}

TEST_P(AudioManager, PlayMusicOfAnotherTrackReplacesEveryMusicGroupSound) {
    // PlaySound's arguments are the name, looping, streaming and group; here they make a looping
    // effect, then the music, then a one-shot streamed sound in the music group.
    manager->PlaySound(kBeep, true, false, hxIAudioManager::kGroupEffects);
    manager->PlayMusic(kMusicA);
    manager->PlaySound(kChime, false, true, hxIAudioManager::kGroupMusic); // a movie soundtrack
    auto effect = Instance(0), oldTrack = Instance(1), soundtrack = Instance(2);

    // Switching track stops every music-group record and drops their cache entries; the
    // effects-group beep keeps playing and stays cached.
    manager->PlayMusic(kMusicB);
    EXPECT_EQ(Names(), (std::vector<std::string>{kBeep, kMusicB}));
    EXPECT_TRUE(oldTrack->IsDone());
    EXPECT_TRUE(soundtrack->IsDone());
    EXPECT_FALSE(effect->IsDone());
    EXPECT_EQ(manager->GetCachedSound(kMusicA), nullptr);
    EXPECT_EQ(manager->GetCachedSound(kChime), nullptr);
    EXPECT_NE(manager->GetCachedSound(kBeep), nullptr);
    EXPECT_EQ(manager->GetMusicName(), kMusicB);
    EXPECT_TRUE(manager->IsSoundPlaying(kMusicB));
}

TEST_P(AudioManager, StopSoundsKeepingMusicStopsOnlyEffects) {
    manager->PlayMusic(kMusicA);
    manager->PlaySound(kBeep, true, false, hxIAudioManager::kGroupEffects);
    manager->PlaySound(kChime, false, true, hxIAudioManager::kGroupSpeech);
    auto track = Instance(0), effect = Instance(1), speech = Instance(2);
    // An effects-group sound that no record knows is stopped as well.
    auto unlisted = RT50::PlaySound(RT50::LoadSound(kMusicB + "?group=0"), true);

    // StopSounds(true) stops and uncaches the effect and the speech line, and also stops the
    // unlisted effects-group sound, leaving only the music record.
    manager->StopSounds(true);
    EXPECT_EQ(Names(), std::vector<std::string>{kMusicA});
    EXPECT_TRUE(effect->IsDone());
    EXPECT_TRUE(speech->IsDone());
    EXPECT_TRUE(unlisted->IsDone());
    EXPECT_EQ(manager->GetCachedSound(kBeep), nullptr);
    EXPECT_EQ(manager->GetCachedSound(kChime), nullptr);

    output->Pass(50);
    EXPECT_FALSE(track->IsDone());
    // The kept track plays on, and PlayMusic of its name reuses the same instance.
    manager->PlayMusic(kMusicA);
    EXPECT_EQ(Instance(0), track);
}

TEST_P(AudioManager, StopSoundsWithoutMusicStopsEverythingAndEmptiesTheCache) {
    manager->PlayMusic(kMusicA);
    manager->PlaySound(kBeep, false, false, hxIAudioManager::kGroupEffects);
    auto track = Instance(0), effect = Instance(1);
    // StopSounds(false) removes every record, empties the cache and clears the music name; after
    // 300 ms the engine reports no sound playing at all.
    manager->StopSounds(false);
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(track->IsDone());
    EXPECT_TRUE(effect->IsDone());
    EXPECT_EQ(manager->GetCachedSound(kMusicA), nullptr);
    EXPECT_EQ(manager->GetCachedSound(kBeep), nullptr);
    EXPECT_EQ(manager->GetMusicName(), "");
    output->Pass(300);
    EXPECT_EQ(RT50::GetPlayingSoundCount(), 0);
}

TEST_P(AudioManager, SameEffectTwiceGivesTwoRecordsAndCompletionRemovesTheFirst) {
    // Two plays of the 350 ms chime, 200 ms apart, give two records with distinct instances.
    manager->PlaySound(kChime, false, false, hxIAudioManager::kGroupEffects);
    output->Pass(200);
    manager->PlaySound(kChime, false, false, hxIAudioManager::kGroupEffects);
    ASSERT_EQ(Names(), (std::vector<std::string>{kChime, kChime}));
    auto first = Instance(0), second = Instance(1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());

    // The first ends about 200 ms before the second; its completion goes out with the next delivery.
    ASSERT_TRUE(output->PassUntil([&] { return first->IsDone(); }, 4000, false));
    ASSERT_FALSE(second->IsDone());
    // The first record goes only when completions are delivered, which leaves the second instance
    // at index 0; once that one ends too, the chime stays cached.
    RT50::DeliverAudioCompletions();
    ASSERT_EQ(Names(), std::vector<std::string>{kChime});
    EXPECT_EQ(Instance(0), second);
    ASSERT_TRUE(output->PassUntil([&] { return manager->GetActiveSounds().empty(); }));
    EXPECT_NE(manager->GetCachedSound(kChime), nullptr); // the cache entry stays
}

// A one-shot that ends removes its own record, not a looping record of the same name that is still playing.
TEST_P(AudioManager, CompletionRemovesTheRecordOfTheSoundThatEnded) {
    // A looping beep and a one-shot beep share a name; when the 200 ms one-shot ends, the
    // remaining record is the loop's.
    manager->PlaySound(kBeep, true, false, hxIAudioManager::kGroupEffects);
    manager->PlaySound(kBeep, false, false, hxIAudioManager::kGroupEffects);
    auto loop = Instance(0);
    ASSERT_TRUE(output->PassUntil([&] { return manager->GetActiveSounds().size() == 1; }));
    EXPECT_EQ(Instance(0), loop);
    EXPECT_TRUE(manager->IsSoundPlaying(kBeep));
    manager->StopSound(kBeep);
    EXPECT_TRUE(loop->IsDone());
}

TEST_P(AudioManager, TheCacheDecidesStreamingAndGroup) {
    // The chime is first cached as a streamed effect; the second PlaySound asks for unstreamed
    // music-group play but gets the cached, streamed sound in the effects group, and sets no music
    // name.
    manager->PlaySound(kChime, false, true, hxIAudioManager::kGroupEffects);
    manager->StopSound(kChime);
    EXPECT_TRUE(Names().empty());
    manager->PlaySound(kChime, false, false, hxIAudioManager::kGroupMusic);
    std::shared_ptr<RT50::TSound> cached = manager->GetCachedSound(kChime);
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->IsStreamed());
    EXPECT_EQ(Instance(0)->GetGroup(), hxIAudioManager::kGroupEffects);
    EXPECT_EQ(manager->GetMusicName(), "");
}

TEST_P(AudioManager, StopSpeechStopsTheLastSpokenLineOnly) {
    manager->PlaySound(kBeep, true, false, hxIAudioManager::kGroupEffects);
    manager->StopSpeech(); // no speech yet: nothing happens
    EXPECT_EQ(Names(), std::vector<std::string>{kBeep});
    EXPECT_EQ(manager->GetSpeechName(), "");

    // Of two speech lines the manager remembers only the later name, and that line's instance
    // reports the effects group.
    manager->PlaySound(kMusicA, false, true, hxIAudioManager::kGroupSpeech);
    manager->PlaySound(kMusicB, false, true, hxIAudioManager::kGroupSpeech); // overwrites, does not stop
    EXPECT_EQ(manager->GetSpeechName(), kMusicB);
    auto firstLine = Instance(1), secondLine = Instance(2);
    EXPECT_EQ(secondLine->GetGroup(), hxIAudioManager::kGroupEffects);
    EXPECT_FALSE(firstLine->IsDone());

    // StopSpeech stops and unlists only the remembered second line; the first keeps playing and
    // its record stays.
    manager->StopSpeech();
    EXPECT_EQ(Names(), (std::vector<std::string>{kBeep, kMusicA}));
    EXPECT_TRUE(secondLine->IsDone());
    EXPECT_FALSE(firstLine->IsDone());
    EXPECT_EQ(manager->GetSpeechName(), "");
}

TEST_P(AudioManager, StopSoundAndIsSoundPlayingUseTheFirstRecordOfTheName) {
    // For a name never played, StopSound does nothing and IsSoundPlaying is false.
    manager->StopSound("audio/never_played.ogg");
    EXPECT_FALSE(manager->IsSoundPlaying("audio/never_played.ogg"));

    // With two looping chimes, StopSound and IsSoundPlaying act on the first record only, so the
    // second plays on and still counts as playing.
    manager->PlaySound(kChime, true, false, hxIAudioManager::kGroupEffects);
    manager->PlaySound(kChime, true, false, hxIAudioManager::kGroupEffects);
    auto first = Instance(0), second = Instance(1);
    manager->StopSound(kChime);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(Names(), std::vector<std::string>{kChime});
    EXPECT_TRUE(manager->IsSoundPlaying(kChime));
}

// The mute-all setting gives both groups volume 0; sounds still start and complete as before.
TEST_P(AudioManager, MutedSoundsStillStartAndComplete) {
    manager->SetGroupVolume(0.0f, hxIAudioManager::kGroupEffects);
    manager->SetGroupVolume(0.0f, hxIAudioManager::kGroupMusic);
    EXPECT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupEffects), 0.0f);
    EXPECT_EQ(RT50::GetSoundGroupVolume(hxIAudioManager::kGroupMusic), 0.0f);

    manager->PlayMusic(kMusicA);
    manager->PlaySound(kBeep, false, false, hxIAudioManager::kGroupEffects);
    EXPECT_EQ(Names(), (std::vector<std::string>{kMusicA, kBeep}));
    EXPECT_TRUE(manager->IsSoundPlaying(kBeep));
    output->Pass(60);
    // The first TakeAudioOutputPeak takes the peak so far, so the second covers only the time
    // until the beep's record goes, and it must be 0.
    RT50::TakeAudioOutputPeak();
    ASSERT_TRUE(output->PassUntil([&] { return manager->GetActiveSounds().size() == 1; }));
    EXPECT_EQ(RT50::TakeAudioOutputPeak(), 0.0f); // nothing is heard
    EXPECT_TRUE(manager->IsSoundPlaying(kMusicA));
}

TEST_P(AudioManager, AnUnplayableSoundMakesNoRecordAndLeavesOthersPlaying) {
    manager->PlayMusic(kMusicA);
    auto track = Instance(0);
    testing::internal::CaptureStdout();
    // The truncated file is played twice; it prints its name, is never cached and makes no record,
    // and the music keeps playing.
    manager->PlaySound("audio/truncated.ogg", false, false, hxIAudioManager::kGroupEffects);
    manager->PlaySound("audio/truncated.ogg", false, false, hxIAudioManager::kGroupEffects);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("audio/truncated.ogg"), std::string::npos) << printed;
    EXPECT_EQ(manager->GetCachedSound("audio/truncated.ogg"), nullptr);
    EXPECT_EQ(Names(), std::vector<std::string>{kMusicA});
    EXPECT_FALSE(track->IsDone());

    // A missing track still replaces the playing one, and then plays nothing.
    testing::internal::CaptureStdout();
    manager->PlayMusic("audio/missing_music.ogg");
    printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("audio/missing_music.ogg"), std::string::npos) << printed;
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(manager->GetMusicName(), "");
}

// Destroying the manager detaches its callbacks: sounds play on and their ends reach nobody.
TEST_P(AudioManager, DestroyedManagerLeavesSoundsPlayingWithoutCallingBack) {
    manager->PlaySound(kBeep, false, false, hxIAudioManager::kGroupEffects);
    auto effect = Instance(0);
    // The manager is reset while the beep plays; the beep still ends, and the extra 20 ms lets its
    // completion be delivered with no manager to reach.
    manager.reset();
    EXPECT_FALSE(effect->IsDone());
    ASSERT_TRUE(output->PassUntil([&] { return effect->IsDone(); }));
    output->Pass(20);
}

} // namespace
