#pragma once
// An effect sprite: an engine sprite holding a particle system. When drawn it records where it is on the
// screen (the locus) and which way is up, so that emitters following "dLocus" and "dUp" track it, and it
// becomes active: effects that were never drawn use no simulation time.

#include <memory>
#include <string>

#include "engine/TParticleSystem.h"
#include "engine/TSprite.h"

namespace RT50 {

class TFxSprite : public TSprite {
  public:
    explicit TFxSprite(int layer = 0);

    TParticleSystem& GetParticleSystem() { return particles; }
    const TParticleSystem& GetParticleSystem() const { return particles; }

    // where the particle system is drawn relative to the sprite, pixels
    void SetEmitterOffset(float x, float y, float z) {
        offsetX = x;
        offsetY = y;
        offsetZ = z;
    }
    float GetEmitterOffsetX() const { return offsetX; }
    float GetEmitterOffsetY() const { return offsetY; }

    // the sprite's screen position and up direction at its last drawing
    float GetLocusX() const { return locusX; }
    float GetLocusY() const { return locusY; }
    float GetUpX() const { return upX; }
    float GetUpY() const { return upY; }

    // the script it was loaded from, and its folder (the script up to its last "/", or all of it)
    const std::string& GetScriptPath() const { return scriptPath; }
    void SetScriptPath(const std::string& newPath);
    const std::string& GetFolder() const { return folder; }

    // only active effects advance; drawing makes an effect active
    bool IsActive() const { return active; }
    void SetActive(bool on) { active = on; }

  protected:
    void DrawContent(const TTransform& world) override;

  private:
    float offsetX = 0, offsetY = 0, offsetZ = 0; // emitter offset
    float locusX = 400.0f, locusY = 300.0f;      // screen pixels
    float upX = 0.0f, upY = -1.0f;               // unit vector; (0, -1) points to the top of the screen
    TParticleSystem particles;
    std::string scriptPath;
    std::string folder;
    bool active = false;
};

// The particle functions "dLocus" and "dUp" of an effect sprite: two values each.
class TEmitterLocus : public TParticleFunction {
  public:
    explicit TEmitterLocus(const TFxSprite* sprite) : sprite(sprite) {}
    const char* GetClassName() const override { return "TEmitterLocus"; }
    int GetValueCount() const override { return 2; }
    void GetValues(float* values) const override {
        values[0] = sprite->GetLocusX();
        values[1] = sprite->GetLocusY();
    }

  private:
    const TFxSprite* sprite; // the effect sprite owning the particle system that holds this function
};

class TEmitterUp : public TParticleFunction {
  public:
    explicit TEmitterUp(const TFxSprite* sprite) : sprite(sprite) {}
    const char* GetClassName() const override { return "TEmitterUp"; }
    int GetValueCount() const override { return 2; }
    void GetValues(float* values) const override {
        values[0] = sprite->GetUpX();
        values[1] = sprite->GetUpY();
    }

  private:
    const TFxSprite* sprite; // as for TEmitterLocus
};

} // namespace RT50
