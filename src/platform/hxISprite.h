#pragma once
// An image sprite. Every image sprite may have a hit-mask companion: the sprite of the "_hit" image beside
// its image, never drawn, against which clicks are tested instead.

#include <memory>
#include <string>

#include "platform/hxISpriteBase.h"

class hxCSpriteRT;
class hxIMovie;

class hxISprite : public hxISpriteBase {
  public:
    // scale
    virtual void SetScaleX(float) {}
    virtual void SetScaleY(float) {}
    // movie frames
    virtual void ShowMovie(const std::shared_ptr<hxIMovie>&) {}
    // hit and overlap tests, copies
    virtual bool Overlaps(const std::shared_ptr<hxISprite>& other) = 0;
    virtual void CopyFrom(const std::shared_ptr<hxISprite>& other) = 0;
    virtual void Reserved25(int, int, int, int) {}
    // image
    virtual void SetDrawMode(bool blended) = 0;
    virtual void SetSourceRect(int, int, int, int) {}
    virtual void SwapTextures(const std::shared_ptr<hxISprite>&) {}
    virtual void WritePixels(const unsigned char*) {}
    virtual void SetHeightPixels(int) {}
    virtual void SetWidthPixels(int) {}
    virtual void Rotate(float) {}
    virtual void SetRotation(float) {}
    virtual void CreateBlank(int, int, int, int) {}
    // Drops the companion; gives the sprite the companion of path's "_hit" image when that file exists.
    virtual void LoadHitMask(const std::string& path);
    virtual void SetImage(const std::string& path) = 0;
    virtual void Create(const std::string& path, int layer, int unused) = 0;
    virtual bool HitTest(hxSPoint, int) { return false; }

    const std::shared_ptr<hxCSpriteRT>& GetHitMask() const { return hitMask; }

  protected:
    // LoadHitMask with the layer the companion is made on.
    void LoadHitMaskOnLayer(const std::string& path, int layer);

    std::shared_ptr<hxCSpriteRT> hitMask; // the "_hit" companion; none when there is no such image
};

// The companion path of an image: "_hit" before its last "." ("gui/x/y.png" gives "gui/x/y_hit.png").
std::string HitMaskPath(const std::string& path);

// Follows the sprite's chain of companions, moving each to the sprite's position, and hit-tests the last.
bool HitTestWithMask(hxISprite& sprite, hxSPoint point, int threshold);
