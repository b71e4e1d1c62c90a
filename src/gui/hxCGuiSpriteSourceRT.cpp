/*
 * Builds the GUI's sprites from the platform's sprite classes. Each Create method makes a platform
 * object, sets it up from its arguments and returns it through the GUI's interface type. HitTest
 * checks a click against a sprite's mask.
 */
#include "gui/hxCGuiSpriteSourceRT.h"

#include <cstdint>

#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCColourRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCParticleSpriteRT.h"
#include "platform/hxCSpriteRT.h"
#include "platform/hxCTextSpriteRT.h"

namespace {
// Buttons hit-test against alpha of at least 1.
const int kHitThreshold = 1;
} // namespace

std::shared_ptr<hxISprite> hxCGuiSpriteSourceRT::CreateImageSprite(const std::string& path, int layer) {
    std::shared_ptr<hxCSpriteRT> sprite = NewSprite();
    sprite->Create(path, layer, 0);
    // The layer goes both to Create and to SetLayer; blank sprites below get only the Create call.
    sprite->SetLayer(layer);
    return sprite;
}

std::shared_ptr<hxISprite> hxCGuiSpriteSourceRT::CreateBlankSprite(int width, int height, int layer) {
    std::shared_ptr<hxCSpriteRT> sprite = NewSprite();
    sprite->CreateBlank(width, height, layer, 0);
    return sprite;
}

std::shared_ptr<hxITextSprite>
hxCGuiSpriteSourceRT::CreateTextSprite(const hxSGuiTextDescription& description) {
    hxSTextSpriteDescription text;
    text.font = GetFont(description.fontFile, description.lineSize);
    text.text = description.text;
    // A description without a colour gets opaque white.
    text.colour = description.colour ? description.colour : MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
    // Box sizes pass through uint16_t into the 16-bit fields, so only their low 16 bits are kept.
    text.boxWidth = static_cast<int16_t>(static_cast<uint16_t>(description.boxWidth));
    text.boxHeight = static_cast<int16_t>(static_cast<uint16_t>(description.boxHeight));
    text.flags = description.justification;
    std::shared_ptr<hxCTextSpriteRT> sprite = NewTextSprite(text);
    sprite->SetLayer(description.layer);
    sprite->SetPosition(description.position);
    return sprite;
}

bool hxCGuiSpriteSourceRT::HitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) {
    // An empty sprite pointer is never hit.
    return sprite && HitTestWithMask(*sprite, point, kHitThreshold);
}

std::shared_ptr<hxIAnimatingSprite> hxCGuiSpriteSourceRT::CreateAnimatingSprite(const std::string& path,
                                                                                int layer) {
    return NewAnimatingSprite(path, layer);
}

std::shared_ptr<hxIParticleSprite> hxCGuiSpriteSourceRT::CreateParticleSprite(const std::string& scriptPath) {
    return NewParticleSprite(scriptPath);
}
