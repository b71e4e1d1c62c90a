#pragma once
// The one way the framework makes sound: effects, ambient loops, speech, music and movie soundtracks.
// Sounds are named by their path under the asset root ("audio/sfx/click.ogg", "audio/music/menu.ogg").
// Used from the main thread only.

#include <string>

class hxIAudioManager {
  public:
    // Sound groups, with their own volumes: effects (effects, ambient loops, speech) and music (music tracks,
    // movie soundtracks). kGroupSpeech passed to PlaySound plays a spoken line in the effects group and
    // remembers it as the current speech.
    static constexpr int kGroupEffects = 0;
    static constexpr int kGroupMusic = 1;
    static constexpr int kGroupSpeech = 2;

    // music
    virtual void PlayMusic(const std::string& name) = 0; // keeps the track when it already plays
    virtual std::string GetMusicName() = 0;              // the first playing music-group sound; "" for none

    // stopping and asking
    virtual void StopSound(const std::string& name) = 0; // the first sound started with that name
    virtual void StopSpeech() = 0;
    virtual bool IsSoundPlaying(const std::string& name) = 0;
    virtual void StopSounds(bool keepMusic) = 0; // every sound, or every effects-group sound

    // volumes, 0.0 silent to 1.0 full
    virtual void SetGroupVolume(float volume, int group) = 0;
    virtual void SetMasterVolume(float volume) = 0; // applied on top of the group volumes

    // playing: loop until stopped or play once; stream from the file or decode whole into memory
    virtual void PlaySound(const std::string& name, bool loop, bool stream, int group) = 0;

    // per update (elapsed milliseconds)
    virtual void Update(int elapsedMs) {}

    virtual ~hxIAudioManager() = default;
};
