#pragma once
// Where windows and elements get their sprites from. The window manager holds one source: the platform's
// sprites in the game, a recording fake in tests. A source may answer none (an image that cannot be shown,
// or no drawing at all, as in the layout fuzzer); every window copes with a missing sprite.

#include <memory>
#include <string>

#include "platform/hxIPlatform.h"

class hxISprite;
class hxITextSprite;
class hxIAnimatingSprite;
class hxIParticleSprite;
class hxIColour;

// What a text sprite is made from.
struct hxSGuiTextDescription {
    std::string fontFile;              // as written in the layout ("fonts/HOGList.ttf")
    int lineSize = 0;                  // font size
    std::string text;                  // already localised
    std::shared_ptr<hxIColour> colour; // none: white
    int boxWidth = 0;                  // pixels
    int boxHeight = 0;                 // pixels
    int justification = 1;             // 0 left, 1 centre, 2 right
    int layer = 0;                     // render layer
    hxSPoint position;                 // centre of the box
};

class hxIGuiSpriteSource {
  public:
    // An image sprite showing path, created in layer, not yet in the scene; none if it cannot be made.
    virtual std::shared_ptr<hxISprite> CreateImageSprite(const std::string& path, int layer) = 0;
    // A blank image sprite of the given size in layer (a movie's screen), not yet in the scene; none if it
    // cannot be made.
    virtual std::shared_ptr<hxISprite> CreateBlankSprite(int width, int height, int layer) { return nullptr; }
    // A text sprite in description.layer at description.position, not yet in the scene.
    virtual std::shared_ptr<hxITextSprite> CreateTextSprite(const hxSGuiTextDescription& description) = 0;
    // Pixel-accurate hit test of a click (through the sprite's hit mask where it has one).
    virtual bool HitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) = 0;
    // An animating sprite playing the animation file in layer, not yet in the scene; none by default.
    virtual std::shared_ptr<hxIAnimatingSprite> CreateAnimatingSprite(const std::string& path, int layer) {
        return nullptr;
    }
    // A particle sprite running the effect script, not yet in the scene; none by default.
    virtual std::shared_ptr<hxIParticleSprite> CreateParticleSprite(const std::string& scriptPath) {
        return nullptr;
    }
    virtual ~hxIGuiSpriteSource() = default;
};
