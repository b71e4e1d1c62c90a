#pragma once
// A block of text drawn in a box.

#include <string>

#include "platform/hxISpriteBase.h"

class hxITextSprite : public hxISpriteBase {
  public:
    virtual int GetTextWidth() = 0;
    virtual void Reserved21(int, int, int, int) {}
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
    virtual void Reserved24(const std::shared_ptr<void>&) {}
    virtual void SetJustification(int justification) = 0;
    // The height of the laid-out lines (their number times the line height), pixels.
    virtual int GetTextHeight() = 0;
    // Draws the same font at another size (a text made smaller to fit its box).
    virtual void SetPointSize(int size) = 0;
};
