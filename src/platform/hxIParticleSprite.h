#pragma once
// A particle effect made from an effect script (docs/particles.md).

#include "platform/hxISpriteBase.h"

class hxIParticleSprite : public hxISpriteBase {
  public:
    // where the particles are drawn relative to the sprite's position, pixels
    virtual void SetEmitterOffset(hxSPoint offset) = 0;
    virtual hxSPoint GetEmitterOffset() = 0;
    // Back to no particles, the script loaded again; false when it cannot be loaded.
    virtual bool RestartEffect() = 0;
    // The script's particles are all gone and it emits no more.
    virtual bool IsFinished() = 0;
    virtual bool Reserved24() { return true; }
    virtual void Reserved25(int, int, int) {}
};
