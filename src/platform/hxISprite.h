#pragma once
// An image sprite: a texture drawn at a position, with an optional hit-mask companion.

#include <memory>
#include <string>

#include "platform/hxISpriteBase.h"

class hxIMovie;

class hxISprite : public hxISpriteBase {
  public:
    // scaling
    virtual void SetScaleX(float) {}
    virtual void SetScaleY(float) {}
    virtual void ShowMovie(const std::shared_ptr<hxIMovie>&) {}
    // comparing and copying
    virtual bool Overlaps(const std::shared_ptr<hxISprite>& other) = 0;
    virtual void CopyFrom(const std::shared_ptr<hxISprite>& other) = 0;
    virtual void Reserved25(int, int, int, int) {}
    virtual void SetDrawMode(bool) = 0;
    // the part of the image drawn, in texture pixels
    virtual void SetSourceRect(int x, int y, int width, int height) {}
    virtual void SwapTextures(const std::shared_ptr<hxISprite>&) {}
    virtual void WritePixels(const unsigned char*) {}
    virtual void SetHeightPixels(int) {}
    virtual void SetWidthPixels(int) {}
    virtual void Rotate(float) {}
    virtual void SetRotation(float) {}
    virtual void CreateBlank(int width, int height, int layer, int) {}
    virtual void LoadHitMask(const std::string&) {}
    // image
    virtual void SetImage(const std::string& path) = 0;
    virtual void Create(const std::string& path, int layer, int) = 0;
    virtual bool HitTest(hxSPoint, int) { return false; }
};
