#pragma once
// The window in which a scene is played ("hxCHOGGameLevel"): it loads the scene with its act, builds the
// in-game GUI and the entity manager, starts the intro movie or the music, forwards time and pointer input
// to the entity manager, and writes the scene's state into the player's settings when it is deleted.

#include <string>

#include "gui/hxCAttributeSet.h"

class hxCHOGGameLevel {
  public:
    // intro movie
    // The movie the entries "movie", "movie2", "movie3"... choose for act: an entry without "-" is the
    // movie; "intro-ACT2-ACT3" is "intro" in acts 2 and 3 only; an empty entry or one naming ".swf" ends
    // the search without a movie (empty answer).
    static std::string ChooseIntroMovie(const hxCAttributeSet& parameters, int act);
};
