#pragma once
// A font as the engine draws it: the ".mvec" font file of the requested name's stem, and a point size.

#include <cstdint>
#include <string>

#include "platform/hxIFont.h"

class hxCFontRT : public hxIFont {
  public:
    // Stores name with everything from its last "." replaced by ".mvec" ("fonts/HOGList.ttf" gives
    // "fonts/HOGList.mvec"), and the size.
    hxCFontRT(const std::string& requestedName, int pointSize);

    void SetName(const std::string& newName) override { name = newName; }
    void SetSize(int newSize) override { size = static_cast<int16_t>(newSize); }
    std::string GetName() const override { return name; }
    int GetSize() const override { return size; }

  private:
    std::string name; // the font file, a game-data path
    int16_t size;     // points
};
