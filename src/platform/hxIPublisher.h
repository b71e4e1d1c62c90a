#pragma once
// The publisher seam: moments of play reported to an object through which a distributor could attach its
// own behaviour. Every hook must return promptly and change no game state.

#include <string>

class hxIPublisher {
  public:
    virtual void OnMiniGameStarted(const std::string& scenePath) = 0;
    virtual void OnMiniGameSkipped(const std::string& scenePath) = 0;
    virtual void OnActWorkLeft(const std::string& scenePath) = 0;
    virtual void OnMainMenu() = 0;
    virtual void OnOptionsMenu() = 0;
    virtual void OnActWorkDone(const std::string& scenePath) = 0;
    virtual void OnHighScoreScreen() = 0;
    virtual void OnPublisherStartup() = 0;
    virtual ~hxIPublisher() = default;
};
