/*
 * Plays sounds through the engine and tracks them. PlaySound loads each sound once into the cache
 * by name, starts an instance and records it in activeSounds. A non-looping sound's record owns an
 * SCompleted callback, and the engine's end report removes that record. Music is a looping,
 * streamed track in the music group, and PlayMusic replaces any other. Speech plays in the effects
 * group and is remembered by name so that StopSpeech can find it. A record detaches its callback
 * when it is destroyed, so the engine never calls into a removed record.
 */
#include "platform/hxCAudioManagerRT.h"

void hxCAudioManagerRT::SCompleted::OnSoundCompleted(RT50::TSoundInstance& instance) {
    manager->OnSoundCompleted(instance); // deletes this callback with its record
}

hxCAudioManagerRT::SActiveSound::~SActiveSound() {
    if (instance)
        instance->SetCallBack(nullptr);
}

hxCAudioManagerRT::hxCAudioManagerRT() {
    RT50::SetSoundGroupVolume(kGroupEffects, kInitialGroupVolume);
    RT50::SetSoundGroupVolume(kGroupMusic, kInitialGroupVolume);
}

hxCAudioManagerRT::~hxCAudioManagerRT() {
    activeSounds.clear();
    soundCache.clear();
}

std::vector<std::unique_ptr<hxCAudioManagerRT::SActiveSound>>::iterator
hxCAudioManagerRT::FindActive(const std::string& name) {
    for (auto record = activeSounds.begin(); record != activeSounds.end(); ++record)
        if ((*record)->name == name)
            return record;
    return activeSounds.end();
}

void hxCAudioManagerRT::PlayMusic(const std::string& name) {
    for (auto record = activeSounds.begin(); record != activeSounds.end();) {
        if ((*record)->instance->GetGroup() != kGroupMusic) {
            ++record;
            continue;
        }
        if ((*record)->name == name)
            return; // the track plays on
        // The old track also leaves the cache, so playing it again loads it anew.
        soundCache.erase((*record)->name);
        (*record)->instance->Stop();
        record = activeSounds.erase(record);
    }
    PlaySound(name, true, true, kGroupMusic);
}

std::string hxCAudioManagerRT::GetMusicName() {
    for (const auto& record : activeSounds)
        if (record->instance->GetGroup() == kGroupMusic)
            return record->name;
    return std::string();
}

void hxCAudioManagerRT::StopSound(const std::string& name) {
    auto record = FindActive(name);
    if (record == activeSounds.end())
        return;
    // An instance that is already done is not stopped again, and its record goes either way.
    if (!(*record)->instance->IsDone())
        (*record)->instance->Stop();
    activeSounds.erase(record);
}

void hxCAudioManagerRT::StopSpeech() {
    if (!speechName.empty())
        StopSound(speechName);
    // The name is cleared even when no record is found, so speech that has already ended leaves no
    // name.
    speechName.clear();
}

bool hxCAudioManagerRT::IsSoundPlaying(const std::string& name) {
    auto record = FindActive(name);
    return record != activeSounds.end() && !(*record)->instance->IsDone();
}

void hxCAudioManagerRT::StopSounds(bool keepMusic) {
    if (!keepMusic) {
        // Without keepMusic, every engine sound stops, including ones this manager never started,
        // and the cache is emptied.
        RT50::StopAllSounds();
        activeSounds.clear();
        soundCache.clear();
        return;
    }
    for (auto record = activeSounds.begin(); record != activeSounds.end();) {
        // Only effects records go. Speech plays as an effect, so it stops too, although speechName
        // stays set.
        if ((*record)->instance->GetGroup() != kGroupEffects) {
            ++record;
            continue;
        }
        soundCache.erase((*record)->name);
        (*record)->instance->Stop();
        record = activeSounds.erase(record);
    }
    RT50::StopSoundGroup(kGroupEffects); // also the effects that have no record
}

void hxCAudioManagerRT::SetGroupVolume(float volume, int group) {
    RT50::SetSoundGroupVolume(group, volume);
}

void hxCAudioManagerRT::SetMasterVolume(float volume) {
    RT50::SetSoundMasterVolume(volume);
}

void hxCAudioManagerRT::PlaySound(const std::string& name, bool loop, bool stream, int group) {
    if (group == kGroupSpeech) {
        // Speech has no group of its own: it is remembered by name and played as an effect.
        speechName = name;
        group = kGroupEffects;
    }
    auto cached = soundCache.find(name);
    // The cache key is the name alone, so a cached sound is reused whatever loop and stream flags
    // this call passes.
    if (cached == soundCache.end()) {
        // "name?group=N" streams from the file; "name?group=N,inmemory" decodes it whole.
        std::string path = name + kGroupQuery + std::to_string(group) + (stream ? "" : kInMemoryFlag);
        std::shared_ptr<RT50::TSound> sound = RT50::LoadSound(path);
        if (!sound)
            return; // the engine has reported the file
        cached = soundCache.emplace(name, std::move(sound)).first;
    }
    auto record = std::make_unique<SActiveSound>();
    record->name = name;
    record->instance = RT50::PlaySound(cached->second, loop, 0.0f);
    // A looping sound gets no callback and stays recorded until it is stopped.
    if (!loop) {
        record->completed = std::make_unique<SCompleted>(this);
        record->instance->SetCallBack(record->completed.get());
    }
    // Several records may share a name. FindActive, and so StopSound and IsSoundPlaying, see only
    // the first of them.
    activeSounds.push_back(std::move(record));
}

void hxCAudioManagerRT::OnSoundCompleted(RT50::TSoundInstance& instance) {
    for (auto record = activeSounds.begin(); record != activeSounds.end(); ++record) {
        // The match is made by instance address because names can repeat.
        if ((*record)->instance.get() == &instance) {
            activeSounds.erase(record);
            return;
        }
    }
}

std::shared_ptr<RT50::TSound> hxCAudioManagerRT::GetCachedSound(const std::string& name) const {
    auto cached = soundCache.find(name);
    return cached == soundCache.end() ? nullptr : cached->second;
}
