#pragma once
// The audio manager on the engine runtime's sound output. It keeps a cache of loaded sounds by name, the
// list of sounds it started (in start order) and the name of the spoken line started last. A non-looping
// sound leaves the list when the engine reports its end (between updates); a looping one when it is stopped.

#include "engine/TAudio.h"
#include "platform/hxIAudioManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class hxCAudioManagerRT : public hxIAudioManager {
  public:
    // The completion callback handed to a non-looping sound's instance.
    struct SCompleted : public RT50::TSoundCallBack {
        explicit SCompleted(hxCAudioManagerRT* manager) : manager(manager) {}
        void OnSoundCompleted(RT50::TSoundInstance& instance) override;

        hxCAudioManagerRT* manager; // not owned
    };

    // One sound the manager started.
    struct SActiveSound {
        SActiveSound() = default;
        SActiveSound(const SActiveSound&) = delete;
        SActiveSound& operator=(const SActiveSound&) = delete;
        ~SActiveSound(); // detaches the completion callback, so a removed record is never told

        std::unique_ptr<SCompleted> completed;          // present for a non-looping sound
        std::shared_ptr<RT50::TSoundInstance> instance; // the engine's playing instance
        std::string name;                               // the sound name as passed to PlaySound
    };

    static constexpr float kInitialGroupVolume = 0.75f;
    static constexpr const char* kGroupQuery = "?group="; // the engine's load query: group, then flags
    static constexpr const char* kInMemoryFlag = ",inmemory";

    hxCAudioManagerRT(); // sets both group volumes to 0.75

    // hxIAudioManager
    void PlayMusic(const std::string& name) override;
    std::string GetMusicName() override;
    void StopSound(const std::string& name) override;
    void StopSpeech() override;
    bool IsSoundPlaying(const std::string& name) override;
    void StopSounds(bool keepMusic) override;
    void SetGroupVolume(float volume, int group) override;
    void SetMasterVolume(float volume) override;
    void PlaySound(const std::string& name, bool loop, bool stream, int group) override;
    void Update(int elapsedMs) override {}
    ~hxCAudioManagerRT() override; // forgets every record and the cache; playing sounds play on

    // completion of a non-looping sound: removes the record that holds the instance
    void OnSoundCompleted(RT50::TSoundInstance& instance);

    // inspection (tests, diagnostics)
    const std::string& GetSpeechName() const { return speechName; }
    const std::vector<std::unique_ptr<SActiveSound>>& GetActiveSounds() const { return activeSounds; }
    std::shared_ptr<RT50::TSound> GetCachedSound(const std::string& name) const;

  private:
    // The first record with the name, or activeSounds.end().
    std::vector<std::unique_ptr<SActiveSound>>::iterator FindActive(const std::string& name);

    std::map<std::string, std::shared_ptr<RT50::TSound>> soundCache; // loaded sounds by name as played
    std::vector<std::unique_ptr<SActiveSound>> activeSounds;         // started sounds, in start order
    std::string speechName; // the spoken line started last; empty when none
};
