#pragma once
// A movie on the engine's Theora video window. Play opens the file, starts the soundtrack (the movie path cut
// before its last ".", followed by "Audio.ogg": "movies/intro.ogv" has "movies/introAudio.ogg") through the
// audio manager and lists the movie in the movie registry; Update advances the video by the elapsed time,
// at most one frame per update.
//
// A missing file plays nothing and never finishes by itself (the movie panel's Skip ends it); a file without
// a playable Theora stream finishes at the first question. Stopping a movie before its end also stops its
// soundtrack.

#include <memory>
#include <string>

#include "engine/TTexture.h"
#include "platform/hxIMovie.h"

class TTheoraMovieWindow;

class hxCMovieRT : public hxIMovie {
  public:
    hxCMovieRT();
    // Stops the movie unless it has finished; it leaves the movie registry.
    ~hxCMovieRT() override;
    hxCMovieRT(const hxCMovieRT&) = delete;
    hxCMovieRT& operator=(const hxCMovieRT&) = delete;

    // hxIMovie
    void Update(int elapsedMs) override;
    void Play(const std::string& path, bool exclusive) override;
    bool IsFinished() override;
    void Stop() override;

    // the video window's end operation (the stream ended)
    void OnWindowEnded();

    // questions
    const std::string& GetName() const { return name; }
    bool HasVideoWindow() const { return videoWindow != nullptr; }
    TTheoraMovieWindow* GetVideoWindow() const { return videoWindow.get(); }
    // The texture the current frame is in; none without a video window or after the end.
    std::shared_ptr<RT50::TTexture> GetFrameTexture() const;
    // The soundtrack of a movie path: cut before the last "." (whole when there is none), plus "Audio.ogg".
    static std::string SoundtrackName(const std::string& moviePath);

    static constexpr const char* kSoundtrackSuffix = "Audio.ogg";

  private:
    std::string name;                                // the movie file path
    std::string soundtrack;                          // the soundtrack started with it; empty before Play
    bool finished = false;                           // ended, stopped, or unplayable
    bool listed = false;                             // in the movie registry
    std::unique_ptr<TTheoraMovieWindow> videoWindow; // none until Play finds the file, and after Stop
};

std::shared_ptr<hxCMovieRT> NewMovie();
