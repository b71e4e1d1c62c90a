#pragma once
// An element that plays a movie ("MoviePanel"): a blank sprite of the panel's size shows the movie's frames.
// "xPos" and "yPos" are relative to the middle of the screen, whatever the parent's position. The movie
// starts when the panel enters the scene (with the layout's "movie"), or when a screen starts it with its
// own path; once it has finished, the window named "MoviePanel" closes.

#include <memory>
#include <string>

#include "gui/hxCPanel.h"

class hxIMovie;
class hxISprite;

class hxCMoviePanel : public hxCPanel {
  public:
    hxCMoviePanel(hxCWindow* parent, bool modal);
    // The movie goes with the panel (stopped unless it has finished).
    ~hxCMoviePanel() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    // The finish check; the children are not updated.
    void Update(int elapsedMs) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // movie
    // Plays the movie at path (once: a panel plays one movie) and shows it in the movie sprite. An empty
    // path starts nothing.
    void StartMovie(const std::string& path, bool flag);
    const std::shared_ptr<hxIMovie>& GetMovie() const { return movie; }
    const std::shared_ptr<hxISprite>& GetMovieSprite() const { return movieSprite; }
    const std::string& GetMoviePath() const { return moviePath; }

    static const char* const kTypeName;
    static constexpr const char* kMovieKey = "movie";
    // The window that closes when the movie has finished.
    static constexpr const char* kClosingWindowName = "MoviePanel";

  private:
    bool playFlag = true;                   // as passed to the movie's Play
    bool started = false;                   // the movie has been asked to play
    std::string moviePath;                  // the layout's "movie"
    std::shared_ptr<hxIMovie> movie;        // made by ReadAttributes
    std::shared_ptr<hxISprite> movieSprite; // blank, the panel's size; shows the frames
};
