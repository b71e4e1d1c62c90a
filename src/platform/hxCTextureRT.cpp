/*
 * Creates the three kinds of texture and answers pixel questions for them. A rectangle holds no
 * engine texture of its own. It forwards alpha reads and the drawn image to its page, offset by
 * its x and y. Whole images and blank textures own an engine texture and copy its size when they
 * are created.
 */
#include "platform/hxCTextureRT.h"

#include <algorithm>

std::shared_ptr<hxCTextureRT> hxCTextureRT::FromImage(const std::string& path) {
    auto texture = std::make_shared<hxCTextureRT>();
    texture->engineTexture = RT50::TTexture::Load(path);
    // Width and height are whatever the loaded engine texture reports for the file.
    texture->width = texture->engineTexture->GetWidth();
    texture->height = texture->engineTexture->GetHeight();
    return texture;
}

std::shared_ptr<hxCTextureRT> hxCTextureRT::Blank(int width, int height) {
    auto texture = std::make_shared<hxCTextureRT>();
    texture->engineTexture = RT50::TTexture::CreateBlank(width, height);
    texture->width = texture->engineTexture->GetWidth();
    texture->height = texture->engineTexture->GetHeight();
    return texture;
}

std::shared_ptr<hxCTextureRT> hxCTextureRT::Rectangle(int x, int y, int width, int height,
                                                      const std::shared_ptr<hxCTextureRT>& page) {
    auto texture = std::make_shared<hxCTextureRT>();
    texture->x = x;
    texture->y = y;
    texture->width = width;
    texture->height = height;
    texture->page = page;
    return texture;
}

int hxCTextureRT::GetAlphaAt(int pixelX, int pixelY) const {
    // Rectangle coordinates are shifted into page coordinates: pixel (2, 3) of a rectangle at (10,
    // 20) reads page pixel (12, 23).
    if (page)
        return page->GetAlphaAt(pixelX + x, pixelY + y);
    // A texture whose pixels cannot be read back counts every pixel as fully opaque.
    if (!engineTexture || !engineTexture->CanReadBack())
        return 255;
    uint8_t alpha = 0;
    return engineTexture->ReadAlpha(pixelX, pixelY, alpha) ? alpha : 0;
}

void hxCTextureRT::WritePixels(const uint8_t* rgba) {
    if (!rgba || !engineTexture)
        return;
    int pitch = 0;
    uint32_t* pixels = engineTexture->LockPixels(pitch);
    if (!pixels)
        return;
    // Only the overlap of the stored size and the engine texture's size is written, while source
    // rows still step by the stored width.
    int rows = std::min(height, engineTexture->GetHeight());
    int columns = std::min(width, engineTexture->GetWidth());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint8_t* source = rgba + (static_cast<size_t>(row) * width + column) * 4;
            // Each pixel is packed with alpha in the high byte, then red, green and blue, so bytes
            // (255, 0, 0, 128) become 0x80FF0000. pitch is used as a count of pixels per row,
            // since pixels points to 32-bit values.
            pixels[static_cast<size_t>(row) * pitch + column] =
                uint32_t(source[3]) << 24 | uint32_t(source[0]) << 16 | uint32_t(source[1]) << 8 | source[2];
        }
    }
    engineTexture->UnlockPixels();
}

std::shared_ptr<RT50::TTexture> hxCTextureRT::GetEngineImage() const {
    // A rectangle draws its page's image; any other texture draws its own.
    return page ? page->GetEngineImage() : engineTexture;
}
