#pragma once
// A texture of the engine: a whole image of its own, a blank texture, or a rectangle inside a page texture
// (whose pixels belong to the page).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/TTexture.h"
#include "platform/hxITexture.h"

class hxCTextureRT : public hxITexture {
  public:
    // creation
    // The image file at path (an engine path, unchanged); a missing image gives a 0 x 0 texture.
    static std::shared_ptr<hxCTextureRT> FromImage(const std::string& path);
    // A blank, transparent texture of the given size.
    static std::shared_ptr<hxCTextureRT> Blank(int width, int height);
    // The rectangle (x, y, width, height) of page.
    static std::shared_ptr<hxCTextureRT> Rectangle(int x, int y, int width, int height,
                                                   const std::shared_ptr<hxCTextureRT>& page);

    // geometry
    int GetX() const override { return x; }
    int GetY() const override { return y; }
    int GetHeight() const override { return height; }
    int GetWidth() const override { return width; }

    // pixels
    // Alpha 0..255 of pixel (x, y) of this rectangle: 255 when the pixels cannot be read back, 0 when the
    // pixel cannot be locked (outside the image).
    int GetAlphaAt(int pixelX, int pixelY) const;
    // Replaces the pixels: width x height pixels, rows from the top, 4 bytes each: red, green, blue, alpha.
    void WritePixels(const uint8_t* rgba);

    // what the engine draws: the page's image for a rectangle, else its own
    const std::shared_ptr<hxCTextureRT>& GetPage() const { return page; }
    std::shared_ptr<RT50::TTexture> GetEngineImage() const;

  private:
    int x = 0; // position inside the page, pixels (0 for its own image)
    int y = 0;
    int width = 0; // pixels
    int height = 0;
    std::shared_ptr<hxCTextureRT> page;            // the page; none for an image of its own
    std::shared_ptr<RT50::TTexture> engineTexture; // the pixels; none for a rectangle in a page
};
