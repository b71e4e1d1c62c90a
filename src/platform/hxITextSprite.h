#pragma once
// A block of text drawn in a box.

#include <string>

#include "platform/hxISpriteBase.h"

class hxITextSprite : public hxISpriteBase {
  public:
    virtual int GetTextWidth() { return 0; }
    virtual void Reserved21(int, int, int, int) {}
    virtual void SetText(const std::string& text) {}
    virtual std::string GetText() { return std::string(); }
    virtual void Reserved24(const std::shared_ptr<void>&) {}
    // 0 left, 1 centre, 2 right
    virtual void SetJustification(int justification) {}
};
