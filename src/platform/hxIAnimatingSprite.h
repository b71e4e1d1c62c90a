#pragma once
// A frame animation read from an animation file (docs/animations.md); it plays its animation "main" from
// the moment it is made.

#include "platform/hxISpriteBase.h"

class hxIAnimatingSprite : public hxISpriteBase {
  public:
    // animation
    virtual int GetFrame() = 0;
    // This sprite's animation, or a descendant's, is playing.
    virtual bool IsAnimating() = 0;
    // Whether the file has an animation "main".
    virtual bool HasMainAnimation() = 0;
    // Frame 0, then "main" plays again.
    virtual void Restart() = 0;
    // Position := zoom base position * factor + (dx, dy), scale := zoom base scale * factor; the base is
    // taken on the first call and every later call starts from it.
    virtual void ZoomFrom(float factor, int dx, int dy) = 0;
    virtual void Reserved25(int) {}
    virtual void Reserved26(int, int, int) {}
};
