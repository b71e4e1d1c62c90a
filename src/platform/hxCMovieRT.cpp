/*
 * Wraps one movie on a Theora video window and ties it to the audio manager and the movie
 * registry. Play opens the window, starts the soundtrack in the music group and lists the movie as
 * shared or exclusive. Update advances the window, and IsFinished latches the end that the window
 * reports. Stop or deletion closes the window and the soundtrack, and deletion also unlists the
 * movie.
 */
#include "platform/hxCMovieRT.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "platform/TTheoraMovieWindow.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCMovieRegistry.h"

std::shared_ptr<hxCMovieRT> NewMovie() {
    return std::make_shared<hxCMovieRT>();
}

hxCMovieRT::hxCMovieRT() = default;

// The movie is stopped before it leaves the registry, so the registry never keeps a pointer to a
// deleted movie.
hxCMovieRT::~hxCMovieRT() {
    if (!finished)
        Stop();
    if (listed)
        if (hxCMovieRegistry* registry = hxGetMovieRegistry())
            registry->Remove(this);
}

// A path with its only dot in a folder, such as "data.v1/intro", gets no cut and becomes
// "data.v1/introAudio.ogg".
std::string hxCMovieRT::SoundtrackName(const std::string& moviePath) {
    const size_t dot = moviePath.rfind('.');
    const size_t slash = moviePath.rfind('/');
    // A dot in a folder name is not an extension.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? moviePath.substr(0, dot) : moviePath) + kSoundtrackSuffix;
}

void hxCMovieRT::Play(const std::string& path, bool exclusive) {
    // A second Play while a window exists is ignored, so one object never runs two streams.
    if (path.empty() || videoWindow)
        return; // nothing named, or playing already
    if (!FileExists(path, false)) {
        std::printf("Movie: %s not found\n", path.c_str());
        return;
    }
    name = path;
    // The window gets this movie so that it can report its end through OnWindowEnded.
    videoWindow = std::make_unique<TTheoraMovieWindow>(this);
    videoWindow->OpenMovie(path, true);
    soundtrack = SoundtrackName(path);
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->PlaySound(soundtrack, false, true, hxIAudioManager::kGroupMusic);
    if (hxCMovieRegistry* registry = hxGetMovieRegistry()) {
        if (exclusive)
            registry->SetExclusive(this);
        else
            registry->Add(this);
        // The flag is set only when a registry took the movie, so the destructor removes only what
        // was added.
        listed = true;
    }
}

void hxCMovieRT::Update(int elapsedMs) {
    if (!videoWindow || videoWindow->IsEnded())
        return;
    videoWindow->Advance(elapsedMs);
}

bool hxCMovieRT::IsFinished() {
    // Once true, finished stays true, and the window is not asked again.
    if (videoWindow && !finished)
        finished = videoWindow->IsEnded();
    return finished;
}

void hxCMovieRT::Stop() {
    // Stop does nothing before Play has made a window, or after the movie is finished.
    if (finished || !videoWindow)
        return;
    videoWindow->OnEnd();
    // The window is told of its end before it is destroyed, then freed, so GetFrameTexture returns
    // null afterwards.
    videoWindow.reset();
    if (!soundtrack.empty())
        if (hxCAudioManagerRT* audio = hxGetAudioManager())
            audio->StopSound(soundtrack);
}

void hxCMovieRT::OnWindowEnded() {
    finished = true;
}

std::shared_ptr<RT50::TTexture> hxCMovieRT::GetFrameTexture() const {
    return videoWindow ? videoWindow->GetTexture() : nullptr;
}
