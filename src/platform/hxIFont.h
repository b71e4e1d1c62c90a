#pragma once
// A font: a font file name and a point size.

#include <string>

class hxIFont {
  public:
    virtual void SetName(const std::string& name) {}
    virtual void SetSize(int size) {}
    virtual std::string GetName() const { return "Not implemented!"; }
    virtual int GetSize() const { return 0; }
    virtual int Reserved4() { return 0; }
    virtual ~hxIFont() = default;
};
