#pragma once
// The colour the game uses everywhere, and its two constructors: from channels and from RRGGBBAA text.

#include <memory>
#include <string>

#include "platform/hxIColour.h"

class hxCColourRT : public hxIColour {
  public:
    hxCColourRT(float red, float green, float blue, float alpha)
        : red(red), green(green), blue(blue), alpha(alpha) {}

    void SetRed(float value) override { red = value; }
    void SetGreen(float value) override { green = value; }
    void SetBlue(float value) override { blue = value; }
    void SetAlpha(float value) override { alpha = value; }
    float GetRed() const override { return red; }
    float GetBlue() const override { return blue; }
    float GetGreen() const override { return green; }
    float GetAlpha() const override { return alpha; }

  private:
    float red;   // 0.0 to 1.0
    float green; // 0.0 to 1.0
    float blue;  // 0.0 to 1.0
    float alpha; // 0.0 (transparent) to 1.0 (opaque)
};

std::shared_ptr<hxIColour> MakeColour(float red, float green, float blue, float alpha);

// Eight hexadecimal digits RRGGBBAA ("b0e0b0ff"). Text that is not a hexadecimal number gives none.
std::shared_ptr<hxIColour> ColourFromText(const std::string& text);
