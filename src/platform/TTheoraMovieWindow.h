#pragma once
// The video window of a hxCMovieRT: the engine's Theora video window, which tells its movie when the stream
// ends so that the movie counts as finished.

#include <string>

#include "engine/TVideoWindowRT.h"

class hxCMovieRT;

class TTheoraMovieWindow : public RT50::TVideoWindowRT {
  public:
    explicit TTheoraMovieWindow(hxCMovieRT* owner) : owner(owner) {}

    // The end operation: the owning movie is finished.
    void OnEnd() override;
    std::string GetClassName() const { return kClassName; }

    static constexpr const char* kClassName = "TTheoraMovieWindow";

  private:
    hxCMovieRT* owner; // not owned
};
