#pragma once
// A panel that plays an animation file ("AnimatedPanel", key "script"). The screen fade's busy animation
// and portraits that change at run time use it.

#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxIAnimatingSprite;

class hxCAnimatedPanel : public hxIWindowElement {
  public:
    hxCAnimatedPanel(hxCWindow* parent, bool modal);
    ~hxCAnimatedPanel() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // animation
    // A new animation from the file in layer; it takes the old one's place (and its scene membership).
    void SetAnimation(const std::string& script, int animationLayer);
    const std::shared_ptr<hxIAnimatingSprite>& GetAnimation() const { return animation; }
    // Shows or hides the animation (the panel stays in the window tree).
    void SetShown(bool shown);

    static const char* const kTypeName;

  private:
    std::shared_ptr<hxIAnimatingSprite> animation; // none until a script is set
};
