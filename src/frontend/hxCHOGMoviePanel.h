#pragma once
// The full-screen movie ("hxCHOGMoviePanel", window "MoviePanel"): plays an intro or outro movie over the
// level with a Skip button. Skipping, or the movie's end, closes the whole window; the level learns that the
// movie is over from the movie registry.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGMoviePanel : public hxIHOGMenu {
  public:
    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Skip closes the window "MoviePanel" at once.
    struct fncSkipAction : fncButtonAction {
        void Invoke() override;
    };

    // Stops every sound (the music too), opens the movie panel layout modally on the root window and plays
    // the movie at path in its movie element. False when the layout opens no window.
    static bool PlayFullScreenMovie(const std::string& path);

    static constexpr const char* kClassName = "hxCHOGMoviePanel";
    static constexpr const char* kLayout = "gui/layouts/misc/moviePanel.txt";
    static constexpr const char* kWindowName = "MoviePanel";
    static constexpr const char* kMovieElement = "MoviePanelPanelBackground";
    static constexpr const char* kSkipButton = "MoviePanelSkipMovieButton";

  private:
    fncSkipAction skipAction;
};
