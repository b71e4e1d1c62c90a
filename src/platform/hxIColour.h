/*
 * Colour interface with do-nothing defaults: each setter ignores its value and each getter returns
 * 0.0 until an implementation overrides it.
 */
#pragma once
// A colour of four channels, each 0.0 to 1.0.

class hxIColour {
  public:
    virtual void SetRed(float) {}
    virtual void SetGreen(float) {}
    virtual void SetBlue(float) {}
    virtual void SetAlpha(float) {}
    virtual float GetRed() const { return 0.0f; }
    virtual float GetBlue() const { return 0.0f; }
    virtual float GetGreen() const { return 0.0f; }
    virtual float GetAlpha() const { return 0.0f; }
    virtual ~hxIColour() = default;
};
