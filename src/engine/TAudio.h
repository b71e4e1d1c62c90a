#pragma once
// Sound output. Ogg Vorbis files are loaded whole into memory or streamed from their files, and played as
// instances in two groups (effects and music), each with its own volume, under an overall volume.
//
// Mixing, channels and volumes are SDL_mixer's; decoding is libvorbisfile's, both for sounds held in memory
// and for streams. SDL_mixer streams only one music at a time, while the game streams music, an ambient loop,
// speech and a movie soundtrack together, so a streamed instance plays on an ordinary mixer channel whose
// carrier chunk of silence is replaced, block by block, by an effect that decodes the file on the audio
// thread.
//
// Threads: every function here belongs to the main thread. The audio thread only mixes and decodes; it queues
// the channels that ended, and DeliverAudioCompletions, which the main loop calls once per frame between
// updates, turns them into completion callbacks. A callback therefore never runs on the audio thread or
// inside another audio call.
//
// Without an audio device (a server, a headless run) sounds play silently: each instance lasts its decoded
// length by the audio clock and completes on time, so the game's logic does not change.
//
// Bad files (missing, truncated, not Ogg Vorbis) load as none, with one diagnostic line per file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace RT50 {

// The sound groups; the group of a loaded sound is fixed by its load path.
enum TSoundGroup : int {
    kSoundGroupEffects = 0, // sound effects, ambient loops, speech
    kSoundGroupMusic = 1,   // music tracks, movie soundtracks
};
constexpr int kSoundGroupCount = 2;

class TSoundInstance;

// Told once when a sound instance has played to its end. Stopping an instance is not an end: a stopped
// instance never reports.
class TSoundCallBack {
  public:
    virtual ~TSoundCallBack() = default;
    virtual void OnSoundCompleted(TSoundInstance& instance) = 0;
};

// A loaded sound, shared by the instances that play it.
class TSound {
  public:
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // identity
    const std::string& GetName() const; // the load path before "?"
    int GetGroup() const;               // kSoundGroupEffects or kSoundGroupMusic
    bool IsStreamed() const;            // false when decoded whole into memory
    uint32_t GetDurationMs() const;     // decoded length, milliseconds

    // engine-internal: made by LoadSound
    struct Impl;
    explicit TSound(std::unique_ptr<Impl> impl);
    Impl& GetImpl() { return *impl; }

  private:
    std::unique_ptr<Impl> impl;
};

// One playing of a loaded sound. The engine keeps the instance alive while it plays, so dropping every
// handle does not cut the sound off.
class TSoundInstance {
  public:
    ~TSoundInstance();
    TSoundInstance(const TSoundInstance&) = delete;
    TSoundInstance& operator=(const TSoundInstance&) = delete;

    // control and state
    void Stop();         // ends the sound now, without a completion; nothing when already done
    bool IsDone() const; // the sound ended or was stopped
    bool IsLooping() const;
    int GetGroup() const;
    const std::shared_ptr<TSound>& GetSound() const;

    // completion: the callback (not owned) is told once when the sound plays to its end; nullptr detaches it.
    // The owner detaches it before deleting the callback.
    void SetCallBack(TSoundCallBack* callback);

    // engine-internal: made by PlaySound
    struct Impl;
    explicit TSoundInstance(std::unique_ptr<Impl> impl);
    Impl& GetImpl() { return *impl; }

  private:
    std::unique_ptr<Impl> impl;
};

// Loads a sound. The path is an engine path (TFile.h) with a query: "audio/sfx/click.ogg?group=0,inmemory".
// "group=" gives the group (0 or 1; default 0); "inmemory" decodes the whole sound now, otherwise it is
// streamed from its file while it plays. Returns none when the file is missing or not a whole Ogg Vorbis
// file (reported once per file).
std::shared_ptr<TSound> LoadSound(const std::string& pathWithQuery);

// Starts a new instance of the sound at the volume of its group, looping or not, from startSeconds into it.
std::shared_ptr<TSoundInstance> PlaySound(const std::shared_ptr<TSound>& sound, bool loop,
                                          float startSeconds = 0.0f);

// groups and volumes
void StopSoundGroup(int group);                    // stops every instance of the group
void StopAllSounds();                              // stops every instance of every group
void SetSoundGroupVolume(int group, float volume); // 0.0 silent to 1.0 full; playing sounds follow
float GetSoundGroupVolume(int group);
void SetSoundMasterVolume(float volume); // overall volume, applied on top of the group volumes
float GetSoundMasterVolume();

// main loop: delivers the completion callbacks of the sounds that ended since the last call, in the order
// they ended. Call once per frame on the main thread, outside the application's update.
void DeliverAudioCompletions();

// device
enum class TAudioOutput {
    Device, // the sound card through SDL (SDL_AUDIODRIVER applies); silent when no device opens
    Silent, // no device: sounds last their real length by the audio clock
};
// Opens the output; false when it is silent. Without this call the first other call opens it: silent in a
// run with a fixed clock step (--fixed-step), else the device. Calling it again while open does nothing and
// answers as before. The main loop calls ShutdownAudio before it stops SDL.
bool InitAudio(TAudioOutput output = TAudioOutput::Device);
// Stops every sound (without completions), closes the device and forgets the files reported as bad.
// In-memory sounds loaded before play silently after a later InitAudio; load them again to hear them.
void ShutdownAudio();
bool IsAudioSilent();
// The clock in milliseconds that times silent instances: the engine clock (GetMilliseconds), or for tests
// another; nullptr restores the engine clock. Set it before sounds play.
void SetAudioClock(std::function<uint32_t()> clockMs);
// The number of instances playing now (ended instances whose completion is not yet delivered excluded).
int GetPlayingSoundCount();
// The loudest sample of the mixed output since the last call, 0.0 to 1.0 (always 0 when silent); for tests
// and level meters.
float TakeAudioOutputPeak();

} // namespace RT50
