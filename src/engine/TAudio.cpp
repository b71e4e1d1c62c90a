#include "engine/TAudio.h"

#include "engine/TEngine.h"
#include "engine/TFile.h"
#include "engine/TOggPages.h"
#include "engine/TOptions.h"

#include <SDL.h>
#include <SDL_mixer.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace RT50 {

namespace {

// Device request: CD-quality stereo, 16-bit, blocks of 1024 frames (23 ms at 44.1 kHz).
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBlockFrames = 1024;
constexpr int kInitialChannels = 32; // grows by doubling when every channel is busy
constexpr int kDecodeBlockBytes = 4096;
constexpr int kMaxDecodeErrorsInARow = 8;

void ReportAudioLine(const std::string& line) {
    RT50::ReportLine(line);
}

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Streams: decoded on the audio thread by an effect on the channel that plays the carrier chunk.

namespace {

class StreamDecoder {
  public:
    ~StreamDecoder() {
        if (converter != nullptr)
            SDL_FreeAudioStream(converter);
        if (fileOpen)
            ov_clear(&file);
    }

    // Opens the file and seeks to startSeconds; false when the file can no longer be read.
    bool Open(const std::string& filePath, bool loopSound, float startSeconds, int deviceRate,
              int deviceChannels) {
        if (ov_fopen(filePath.c_str(), &file) != 0)
            return false;
        fileOpen = true;
        loop = loopSound;
        outRate = deviceRate;
        outChannels = deviceChannels;
        if (startSeconds > 0.0f)
            ov_time_seek(&file, startSeconds);
        return MakeConverter(-1);
    }

    // Audio thread: fills the block with the next decoded samples, silence after the end.
    void Fill(uint8_t* out, int length) {
        int filled = 0;
        int errorsInARow = 0;
        while (filled < length) {
            int available = SDL_AudioStreamAvailable(converter);
            if (available > 0) {
                int got = SDL_AudioStreamGet(converter, out + filled, std::min(length - filled, available));
                if (got <= 0)
                    break;
                filled += got;
                continue;
            }
            if (sourceEnded)
                break;
            int section = 0;
            long decoded = ov_read(&file, readBuffer, sizeof readBuffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2,
                                   1, &section);
            if (decoded > 0) {
                errorsInARow = 0;
                decodedSinceStart = true;
                if (section != currentSection && !MakeConverter(section)) {
                    EndSource();
                    continue;
                }
                SDL_AudioStreamPut(converter, readBuffer, static_cast<int>(decoded));
            } else if (decoded == 0) {
                // A loop starts over; a stream that gave nothing since its start would loop for ever.
                if (loop && decodedSinceStart && ov_pcm_seek(&file, 0) == 0)
                    decodedSinceStart = false;
                else
                    EndSource();
            } else if (++errorsInARow > kMaxDecodeErrorsInARow) {
                EndSource();
            }
        }
        if (filled < length)
            std::memset(out + filled, 0, static_cast<size_t>(length - filled));
        if (sourceEnded && SDL_AudioStreamAvailable(converter) == 0)
            ended.store(true, std::memory_order_release);
    }

    bool HasEnded() const { return ended.load(std::memory_order_acquire); }

  private:
    // A converter from the current link's rate and channels to the device's.
    bool MakeConverter(int section) {
        vorbis_info* info = ov_info(&file, section);
        if (info == nullptr || info->channels <= 0)
            return false;
        if (converter != nullptr && info->channels == inChannels && info->rate == inRate) {
            currentSection = section < 0 ? currentSection : section;
            return true;
        }
        if (converter != nullptr)
            SDL_FreeAudioStream(converter);
        inChannels = info->channels;
        inRate = info->rate;
        converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(inChannels), static_cast<int>(inRate),
                                       AUDIO_S16SYS, static_cast<Uint8>(outChannels), outRate);
        currentSection = section < 0 ? 0 : section;
        return converter != nullptr;
    }

    void EndSource() {
        sourceEnded = true;
        if (converter != nullptr)
            SDL_AudioStreamFlush(converter);
    }

    OggVorbis_File file{};
    bool fileOpen = false;
    bool loop = false;
    int outRate = 0;
    int outChannels = 0;
    int inChannels = 0;
    long inRate = 0;
    int currentSection = 0;
    SDL_AudioStream* converter = nullptr;
    bool sourceEnded = false;       // the decoder has given its last samples (audio thread)
    bool decodedSinceStart = false; // samples came since the file was (re)started (audio thread)
    std::atomic<bool> ended{false}; // every sample has been handed to the mixer
    char readBuffer[kDecodeBlockBytes];
};

void SDLCALL StreamEffect(int channel, void* stream, int length, void* decoder) {
    static_cast<StreamDecoder*>(decoder)->Fill(static_cast<uint8_t*>(stream), length);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Loaded sounds and instances.

struct TSound::Impl {
    std::string name;     // the load path before "?"
    std::string filePath; // file-system path, read again by every streamed instance
    int group = kSoundGroupEffects;
    bool streamed = false;
    uint32_t durationMs = 0;    // decoded length
    std::vector<uint8_t> pcm;   // in-memory sounds on a device: samples in the device's format
    uint64_t deviceSession = 0; // the device opening the samples were converted for; 0 for none
};

TSound::TSound(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
TSound::~TSound() = default;
const std::string& TSound::GetName() const {
    return impl->name;
}
int TSound::GetGroup() const {
    return impl->group;
}
bool TSound::IsStreamed() const {
    return impl->streamed;
}
uint32_t TSound::GetDurationMs() const {
    return impl->durationMs;
}

struct TSoundInstance::Impl {
    enum class State { Playing, Ended, Stopped };
    std::shared_ptr<TSound> sound;
    bool loop = false;
    State state = State::Playing;
    TSoundCallBack* callback = nullptr;    // not owned
    int channel = -1;                      // mixer channel while playing on the device, else -1
    Mix_Chunk chunk{};                     // in-memory: a view of the sound's samples from the start point
    std::unique_ptr<StreamDecoder> stream; // streamed: the decoder the channel's effect runs
    bool timed = false;                    // silent: ends by the audio clock
    uint32_t startMs = 0;                  // silent: audio clock at the start
    uint32_t lengthMs = 0;                 // silent: time from the start point to the end
};

TSoundInstance::TSoundInstance(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
TSoundInstance::~TSoundInstance() = default;
bool TSoundInstance::IsLooping() const {
    return impl->loop;
}
int TSoundInstance::GetGroup() const {
    return impl->sound->GetGroup();
}
const std::shared_ptr<TSound>& TSoundInstance::GetSound() const {
    return impl->sound;
}
void TSoundInstance::SetCallBack(TSoundCallBack* callback) {
    impl->callback = callback;
}

// ---------------------------------------------------------------------------------------------------------
// The output: the device (or silence), its channels and the instances playing.

namespace {

using InstancePtr = std::shared_ptr<TSoundInstance>;
using State = TSoundInstance::Impl::State;

// Filled by the audio thread (SDL_mixer's channel-finished callback), emptied by the main thread.
std::mutex endedChannelsMutex;
std::vector<int> endedChannels;

// Peak of the mixed output since it was last read, as a 0..32767 sample value (audio thread writes).
std::atomic<int> outputPeak{0};

void SDLCALL OnChannelFinished(int channel) {
    std::lock_guard<std::mutex> lock(endedChannelsMutex);
    endedChannels.push_back(channel);
}

void SDLCALL MeasureOutput(void*, Uint8* stream, int length) {
    const int16_t* samples = reinterpret_cast<const int16_t*>(stream);
    int peak = 0;
    for (int i = 0; i < length / 2; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    int previous = outputPeak.load(std::memory_order_relaxed);
    while (peak > previous && !outputPeak.compare_exchange_weak(previous, peak)) {
    }
}

struct AudioOutput {
    bool initialised = false;
    bool silent = true;
    bool subsystemStarted = false;
    uint64_t session = 0; // counts device openings
    int deviceRate = 0;
    int deviceChannels = 0;
    float groupVolume[kSoundGroupCount] = {1.0f, 1.0f};
    float masterVolume = 1.0f;
    std::vector<InstancePtr> channelInstance; // by mixer channel: the instance it plays, main thread only
    std::vector<InstancePtr> playing;         // every playing instance, in start order
    std::vector<InstancePtr> ended;           // ended instances whose completion is not yet delivered
    std::set<std::string> badFiles;           // resolved paths already reported
    std::function<uint32_t()> clock = GetMilliseconds;
    std::vector<uint8_t> carrierSamples; // silence played by stream channels; the effect replaces it
    Mix_Chunk carrier{};
};

AudioOutput& Output() {
    static AudioOutput output;
    return output;
}

void MarkEnded(const InstancePtr& instance) {
    instance->GetImpl().state = State::Ended;
    Output().ended.push_back(instance);
}

// Main thread: takes in the channels that ended, halts the streams that ran out (which ends their channels
// too), ends the silent instances whose time is up, and drops ended instances from the playing list.
void CollectEndedSounds() {
    AudioOutput& output = Output();
    if (!output.initialised)
        return;
    for (const InstancePtr& instance : output.playing) {
        TSoundInstance::Impl& impl = instance->GetImpl();
        if (impl.state == State::Playing && impl.stream && impl.channel >= 0 && impl.stream->HasEnded())
            Mix_HaltChannel(impl.channel);
    }
    std::vector<int> channels;
    {
        std::lock_guard<std::mutex> lock(endedChannelsMutex);
        channels.swap(endedChannels);
    }
    for (int channel : channels) {
        if (channel < 0 || channel >= static_cast<int>(output.channelInstance.size()))
            continue;
        InstancePtr instance = std::move(output.channelInstance[channel]);
        output.channelInstance[channel].reset();
        if (!instance)
            continue;
        TSoundInstance::Impl& impl = instance->GetImpl();
        impl.channel = -1;
        impl.stream.reset(); // the halt that ended the channel removed its effect
        if (impl.state == State::Playing)
            MarkEnded(instance);
    }
    uint32_t now = output.clock();
    for (const InstancePtr& instance : output.playing) {
        TSoundInstance::Impl& impl = instance->GetImpl();
        if (impl.state == State::Playing && impl.timed && !impl.loop && now - impl.startMs >= impl.lengthMs)
            MarkEnded(instance);
    }
    std::erase_if(output.playing,
                  [](const InstancePtr& instance) { return instance->GetImpl().state != State::Playing; });
}

bool OpenDevice(AudioOutput& output) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportAudioLine(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds play silently");
        return false;
    }
    output.subsystemStarted = true;
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBlockFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        ReportAudioLine(std::string("Audio: the audio device did not open (") + Mix_GetError() +
                        "); sounds play silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        output.subsystemStarted = false;
        return false;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    output.deviceRate = rate;
    output.deviceChannels = channels;
    output.channelInstance.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), nullptr);
    Mix_ChannelFinished(OnChannelFinished);
    Mix_SetPostMix(MeasureOutput, nullptr);
    output.carrierSamples.assign(static_cast<size_t>(kDeviceBlockFrames * channels * 2), 0);
    output.carrier.allocated = 0;
    output.carrier.abuf = output.carrierSamples.data();
    output.carrier.alen = static_cast<Uint32>(output.carrierSamples.size());
    output.carrier.volume = MIX_MAX_VOLUME;
    return true;
}

// A run with a fixed clock step is not in real time: a device would end sounds out of step with the game, so
// such runs time their sounds silently on the engine clock and play the same way every time.
void EnsureOutput() {
    if (!Output().initialised)
        InitAudio(GetOptions().fixedStepMs > 0 ? TAudioOutput::Silent : TAudioOutput::Device);
}

// A free mixer channel, adding channels when every one is busy; -1 when none can be had.
int FindFreeChannel(AudioOutput& output) {
    for (size_t channel = 0; channel < output.channelInstance.size(); ++channel)
        if (!output.channelInstance[channel])
            return static_cast<int>(channel);
    int oldCount = static_cast<int>(output.channelInstance.size());
    int newCount = Mix_AllocateChannels(std::max(1, oldCount * 2));
    if (newCount <= oldCount)
        return -1;
    output.channelInstance.resize(static_cast<size_t>(newCount));
    return oldCount;
}

// Starts the instance on a mixer channel; false when it must be timed silently instead.
bool StartOnDevice(AudioOutput& output, const InstancePtr& instance, float startSeconds) {
    TSoundInstance::Impl& impl = instance->GetImpl();
    TSound::Impl& sound = impl.sound->GetImpl();
    if (!sound.streamed && sound.deviceSession != output.session)
        return false; // loaded while silent, or for an earlier opening of the device
    int channel = FindFreeChannel(output);
    if (channel < 0)
        return false;
    Mix_Volume(channel, ToMixerVolume(output.groupVolume[sound.group]));
    int started = -1;
    if (sound.streamed) {
        auto decoder = std::make_unique<StreamDecoder>();
        if (!decoder->Open(sound.filePath, impl.loop, startSeconds, output.deviceRate, output.deviceChannels))
            return false;
        if (Mix_RegisterEffect(channel, StreamEffect, nullptr, decoder.get()) == 0)
            return false;
        impl.stream = std::move(decoder);
        started = Mix_PlayChannel(channel, &output.carrier, -1);
        if (started < 0) {
            Mix_UnregisterAllEffects(channel);
            impl.stream.reset();
        }
    } else {
        size_t frameBytes = static_cast<size_t>(output.deviceChannels) * 2;
        size_t offset = static_cast<size_t>(std::max(0.0f, startSeconds) * output.deviceRate) * frameBytes;
        offset = std::min(offset, sound.pcm.size());
        impl.chunk.allocated = 0;
        impl.chunk.abuf = sound.pcm.data() + offset;
        impl.chunk.alen = static_cast<Uint32>(sound.pcm.size() - offset);
        impl.chunk.volume = MIX_MAX_VOLUME;
        started = Mix_PlayChannel(channel, &impl.chunk, impl.loop ? -1 : 0);
    }
    if (started < 0)
        return false;
    impl.channel = channel;
    output.channelInstance[static_cast<size_t>(channel)] = instance;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Loading and checking files.

struct LoadRequest {
    std::string name;
    int group = kSoundGroupEffects;
    bool inMemory = false;
};

// Splits "name?group=1,inmemory"; reports query items it does not know and keeps going.
LoadRequest ParseLoadPath(const std::string& pathWithQuery) {
    LoadRequest request;
    size_t question = pathWithQuery.find('?');
    request.name = pathWithQuery.substr(0, question);
    if (question == std::string::npos)
        return request;
    std::string query = pathWithQuery.substr(question + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t comma = query.find(',', start);
        std::string item =
            query.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item == "inmemory") {
            request.inMemory = true;
        } else if (item.rfind("group=", 0) == 0) {
            std::string value = item.substr(6);
            if (value == "0" || value == "1")
                request.group = value == "1" ? kSoundGroupMusic : kSoundGroupEffects;
            else
                ReportAudioLine("Sound \"" + request.name + "\": unknown group \"" + value +
                                "\", played in the effects group");
        } else if (!item.empty()) {
            ReportAudioLine("Sound \"" + request.name + "\": unknown load option \"" + item + "\" ignored");
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return request;
}

// Decodes the whole file as 16-bit samples at its own rate and channel count.
bool DecodeWhole(OggVorbis_File& file, std::vector<uint8_t>& samples, int& channels, long& rate,
                 std::string& problem) {
    vorbis_info* info = ov_info(&file, -1);
    channels = info->channels;
    rate = info->rate;
    char block[kDecodeBlockBytes];
    for (;;) {
        int section = 0;
        long decoded = ov_read(&file, block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (decoded == 0)
            return true;
        if (decoded < 0) {
            problem = "damaged (its audio data does not decode)";
            return false;
        }
        vorbis_info* linkInfo = ov_info(&file, section);
        if (linkInfo->channels != channels || linkInfo->rate != rate) {
            problem = "not supported (its parts differ in rate or channels)";
            return false;
        }
        samples.insert(samples.end(), block, block + decoded);
    }
}

// Converts 16-bit samples to the device's rate and channels.
bool ConvertForDevice(const std::vector<uint8_t>& samples, int channels, long rate, const AudioOutput& output,
                      std::vector<uint8_t>& converted) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), AUDIO_S16SYS,
                           static_cast<Uint8>(output.deviceChannels), output.deviceRate);
    if (stream == nullptr)
        return false;
    bool ok =
        samples.empty() || SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size())) == 0;
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = converted.empty()
                      ? 0
                      : SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        converted.resize(static_cast<size_t>(std::max(0, got)));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

// Reads the file and fills in the sound; problem says what is wrong on failure.
bool ReadSoundFile(const std::string& filePath, bool inMemory, AudioOutput& output, TSound::Impl& sound,
                   std::string& problem) {
    if (!CheckOggPages(filePath, "Ogg Vorbis", problem))
        return false;
    OggVorbis_File file;
    if (ov_fopen(filePath.c_str(), &file) != 0) {
        problem = "not an Ogg Vorbis file";
        return false;
    }
    bool ok = true;
    double seconds = ov_time_total(&file, -1);
    sound.durationMs = seconds > 0 ? static_cast<uint32_t>(std::lround(seconds * 1000.0)) : 0;
    if (inMemory) {
        std::vector<uint8_t> samples;
        int channels = 0;
        long rate = 0;
        ok = DecodeWhole(file, samples, channels, rate, problem);
        if (ok && !output.silent) {
            ok = ConvertForDevice(samples, channels, rate, output, sound.pcm);
            if (!ok)
                problem = std::string("cannot be converted for the device (") + SDL_GetError() + ")";
            sound.deviceSession = output.session;
        }
    }
    ov_clear(&file);
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Public operations.

std::shared_ptr<TSound> LoadSound(const std::string& pathWithQuery) {
    EnsureOutput();
    AudioOutput& output = Output();
    LoadRequest request = ParseLoadPath(pathWithQuery);
    std::string filePath = ResolvePath(request.name);
    std::string badKey = filePath.empty() ? request.name : filePath;
    if (output.badFiles.count(badKey) != 0)
        return nullptr;
    auto impl = std::make_unique<TSound::Impl>();
    impl->name = request.name;
    impl->filePath = filePath;
    impl->group = request.group;
    impl->streamed = !request.inMemory;
    std::string problem = "refused path";
    if (filePath.empty() || !ReadSoundFile(filePath, request.inMemory, output, *impl, problem)) {
        output.badFiles.insert(badKey);
        ReportAudioLine("Sound \"" + request.name + "\": " + problem + "; not played");
        return nullptr;
    }
    return std::make_shared<TSound>(std::move(impl));
}

std::shared_ptr<TSoundInstance> PlaySound(const std::shared_ptr<TSound>& sound, bool loop,
                                          float startSeconds) {
    if (!sound)
        return nullptr;
    EnsureOutput();
    AudioOutput& output = Output();
    CollectEndedSounds();
    auto impl = std::make_unique<TSoundInstance::Impl>();
    impl->sound = sound;
    impl->loop = loop;
    auto instance = std::make_shared<TSoundInstance>(std::move(impl));
    if (output.silent || !StartOnDevice(output, instance, startSeconds)) {
        TSoundInstance::Impl& timed = instance->GetImpl();
        uint32_t startMs = static_cast<uint32_t>(std::max(0.0f, startSeconds) * 1000.0f);
        timed.timed = true;
        timed.startMs = output.clock();
        timed.lengthMs = sound->GetDurationMs() - std::min(startMs, sound->GetDurationMs());
    }
    output.playing.push_back(instance);
    return instance;
}

void TSoundInstance::Stop() {
    if (impl->state != Impl::State::Playing)
        return;
    impl->state = Impl::State::Stopped;
    if (impl->channel >= 0) {
        Mix_HaltChannel(impl->channel); // queues the channel; collecting it frees the channel and the decoder
        CollectEndedSounds();
    } else {
        std::erase_if(Output().playing,
                      [this](const InstancePtr& instance) { return instance.get() == this; });
    }
}

bool TSoundInstance::IsDone() const {
    if (impl->state == Impl::State::Playing)
        CollectEndedSounds();
    return impl->state != Impl::State::Playing;
}

void StopSoundGroup(int group) {
    std::vector<InstancePtr> playing = Output().playing;
    for (const InstancePtr& instance : playing)
        if (instance->GetGroup() == group)
            instance->Stop();
}

void StopAllSounds() {
    std::vector<InstancePtr> playing = Output().playing;
    for (const InstancePtr& instance : playing)
        instance->Stop();
}

void SetSoundGroupVolume(int group, float volume) {
    if (group < 0 || group >= kSoundGroupCount)
        return;
    EnsureOutput();
    AudioOutput& output = Output();
    output.groupVolume[group] = std::clamp(volume, 0.0f, 1.0f);
    for (size_t channel = 0; channel < output.channelInstance.size(); ++channel) {
        const InstancePtr& instance = output.channelInstance[channel];
        if (instance && instance->GetGroup() == group)
            Mix_Volume(static_cast<int>(channel), ToMixerVolume(output.groupVolume[group]));
    }
}

float GetSoundGroupVolume(int group) {
    if (group < 0 || group >= kSoundGroupCount)
        return 0.0f;
    return Output().groupVolume[group];
}

void SetSoundMasterVolume(float volume) {
    EnsureOutput();
    AudioOutput& output = Output();
    output.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!output.silent)
        Mix_MasterVolume(ToMixerVolume(output.masterVolume));
}

float GetSoundMasterVolume() {
    return Output().masterVolume;
}

void DeliverAudioCompletions() {
    AudioOutput& output = Output();
    CollectEndedSounds();
    std::vector<InstancePtr> ended;
    ended.swap(output.ended);
    for (const InstancePtr& instance : ended) {
        TSoundCallBack* callback = instance->GetImpl().callback;
        instance->GetImpl().callback = nullptr; // told once
        if (callback != nullptr)
            callback->OnSoundCompleted(*instance);
    }
}

bool InitAudio(TAudioOutput requested) {
    AudioOutput& output = Output();
    if (output.initialised)
        return !output.silent;
    output.initialised = true;
    output.session += 1;
    output.groupVolume[0] = output.groupVolume[1] = 1.0f;
    output.masterVolume = 1.0f;
    output.silent = requested == TAudioOutput::Silent || !OpenDevice(output);
    return !output.silent;
}

void ShutdownAudio() {
    AudioOutput& output = Output();
    if (!output.initialised)
        return;
    StopAllSounds();
    CollectEndedSounds();
    output.ended.clear();
    if (!output.silent) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
    }
    if (output.subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        std::lock_guard<std::mutex> lock(endedChannelsMutex);
        endedChannels.clear();
    }
    output.subsystemStarted = false;
    output.channelInstance.clear();
    output.playing.clear();
    output.badFiles.clear();
    output.silent = true;
    output.initialised = false;
}

bool IsAudioSilent() {
    EnsureOutput();
    return Output().silent;
}

void SetAudioClock(std::function<uint32_t()> clockMs) {
    Output().clock = clockMs ? std::move(clockMs) : GetMilliseconds;
}

int GetPlayingSoundCount() {
    CollectEndedSounds();
    return static_cast<int>(Output().playing.size());
}

float TakeAudioOutputPeak() {
    return static_cast<float>(outputPeak.exchange(0)) / 32767.0f;
}

} // namespace RT50
