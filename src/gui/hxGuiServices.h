#pragma once
// The services windows and elements reach outside the GUI: sprites from the window manager's sprite
// source, localised text, sounds and the player's settings. Each outside service is called from exactly
// one place here.

#include <memory>
#include <string>

#include "gui/hxIGuiSpriteSource.h"

class hxISprite;
class hxITextSprite;
class hxIMovie;

// An image sprite in layer, or none (no path, no sprite source, or the source cannot make it).
std::shared_ptr<hxISprite> hxGuiCreateImage(const std::string& path, int layer);
// A blank image sprite of the given size in layer, or none without a sprite source.
std::shared_ptr<hxISprite> hxGuiCreateBlank(int width, int height, int layer);
// A new movie, not yet playing.
std::shared_ptr<hxIMovie> hxGuiCreateMovie();
// A text sprite, or none without a sprite source.
std::shared_ptr<hxITextSprite> hxGuiCreateText(const hxSGuiTextDescription& description);
// An animating sprite or a particle sprite from the sprite source, or none.
std::shared_ptr<hxIAnimatingSprite> hxGuiCreateAnimation(const std::string& path, int layer);
std::shared_ptr<hxIParticleSprite> hxGuiCreateParticles(const std::string& scriptPath);
// Pixel-accurate hit test; false for a missing sprite.
bool hxGuiHitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point);

// The string table's text for key (the key itself when there is no string table).
std::string hxGuiLocalise(const std::string& key);
// Whether the string table has a text for key (false without a string table).
bool hxGuiHasLocalText(const std::string& key);
// "left" 0, "right" 2, anything else (also other letter case) 1, centred.
int hxGuiJustificationFromText(const std::string& formatting);

// A sound effect through the audio manager.
void hxGuiPlaySound(const std::string& path);
// The screen fade's sound: with keepMusic the effects group's volume, otherwise the overall volume.
void hxGuiSetFadeVolume(bool keepMusic, float volume);
// The current player's sound-effects volume, 0.0 to 1.0 (setting / 1000; 0 while mute all is set).
float hxGuiGetEffectsVolume();
// Whether the current player plays in casual mode (true when there is no player).
bool hxGuiIsCasualMode();
