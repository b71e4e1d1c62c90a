#pragma once
// A cut-scene movie: an Ogg Theora video decoded into a texture that a sprite shows (hxISprite::ShowMovie),
// with its soundtrack played beside it. Movies in play are listed in the movie registry, through which the
// game level advances them.

#include <string>

class hxIMovie {
  public:
    // per update: advances the video by the elapsed milliseconds
    virtual void Update(int elapsedMs) {}
    // Starts the movie at path; an exclusive movie is the only one the registry advances.
    virtual void Play(const std::string& path, bool exclusive) {}
    virtual void Reserved2() {}
    // Whether the movie has ended (by itself or by Stop).
    virtual bool IsFinished() = 0;
    // Ends the movie now.
    virtual void Stop() = 0;
    virtual ~hxIMovie() = default;
};
