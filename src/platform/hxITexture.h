#pragma once
// A rectangle of pixels: a whole image, or a rectangle inside a texture page.

class hxITexture {
  public:
    virtual void Reserved0() {}
    virtual int GetX() const { return 0; }
    virtual int GetY() const { return 0; }
    virtual int GetHeight() const { return 0; }
    virtual int GetWidth() const { return 0; }
    virtual ~hxITexture() = default;
};
