#pragma once
// The GUI's sprites on this platform: image sprites through the texture manager (with their "_hit" masks),
// text sprites with fonts from the font cache, and clicks tested through the hit masks.

#include "gui/hxIGuiSpriteSource.h"

class hxCGuiSpriteSourceRT : public hxIGuiSpriteSource {
  public:
    std::shared_ptr<hxISprite> CreateImageSprite(const std::string& path, int layer) override;
    std::shared_ptr<hxISprite> CreateBlankSprite(int width, int height, int layer) override;
    std::shared_ptr<hxITextSprite> CreateTextSprite(const hxSGuiTextDescription& description) override;
    // HitTestWithMask with threshold 1, as buttons test clicks.
    bool HitTest(const std::shared_ptr<hxISprite>& sprite, const hxSPoint& point) override;
    std::shared_ptr<hxIAnimatingSprite> CreateAnimatingSprite(const std::string& path, int layer) override;
    std::shared_ptr<hxIParticleSprite> CreateParticleSprite(const std::string& scriptPath) override;
};
