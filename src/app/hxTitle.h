#pragma once
// What a title gives the application: its game object and its players' settings objects. The application
// starts whichever title is linked with it; the title defines both functions (exactly one title is linked).

#include <memory>
#include <string>

class hxCGame;
class hxCUserSettings;

// The title's application object (its levels, factories and auto-player).
std::unique_ptr<hxCGame> hxCreateTitleGame();
// The title's settings object for one player's file.
std::unique_ptr<hxCUserSettings> hxCreateTitleUserSettings(const std::string& playerFileName);
