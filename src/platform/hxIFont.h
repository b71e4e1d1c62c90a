#pragma once
// A font: a file name and a point size.

#include <string>

class hxIFont {
  public:
    virtual void SetName(const std::string&) {}
    virtual void SetSize(int) {}
    virtual std::string GetName() { return "Not implemented!"; }
    virtual int GetSize() { return 0; }
    virtual int Reserved4() { return 0; }
    virtual ~hxIFont() = default;
};
