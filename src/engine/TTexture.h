#pragma once
// An image in the engine: its pixels are kept in memory (32-bit ARGB words) so that alpha can be read for
// hit testing without touching the renderer, and uploaded to the renderer when first drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace RT50 {

class TTexture {
  public:
    // creation
    // The image at an engine path (PNG and the other formats SDL_image reads). The same path gives the same
    // texture while it is alive. A missing or unreadable image is reported once (naming the file) and gives
    // an empty texture that draws nothing.
    static std::shared_ptr<TTexture> Load(const std::string& path);
    // The largest side of a picture the game reads (pixels); a picture whose header declares more is
    // refused before it is decoded.
    static constexpr int kMaxSide = 8192;
    // A blank, fully transparent texture of the given size.
    static std::shared_ptr<TTexture> CreateBlank(int width, int height);
    // An opaque black texture of the given size whose pixels change every frame (movie frames): the
    // renderer's copy is a streaming texture, refreshed from the pixels after each lock.
    static std::shared_ptr<TTexture> CreateStreaming(int width, int height);
    ~TTexture();
    TTexture(const TTexture&) = delete;
    TTexture& operator=(const TTexture&) = delete;

    // size and source
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }
    const std::string& GetPath() const { return path; }

    // pixels
    // Whether the pixels can be read back (false for an empty texture).
    bool CanReadBack() const { return surface != nullptr; }
    // The alpha (0..255) of pixel (x, y); false when the texture cannot be read or the pixel is outside.
    bool ReadAlpha(int x, int y, uint8_t& alpha) const;
    // Locks the pixels: width x height words alpha<<24 | red<<16 | green<<8 | blue, rows pitchPixels apart.
    uint32_t* LockPixels(int& pitchPixels);
    // Ends a lock; the changed pixels are drawn from the next frame on.
    void UnlockPixels();

    // Writes the pixels as a PNG file (a path on disk); false when there are none or the file cannot be
    // written.
    bool SavePng(const std::string& diskPath) const;

    // drawing (engine use): the renderer's texture, made on first use
    SDL_Texture* GetRendererTexture();

  private:
    TTexture() = default;
    static void ReleaseAllRendererTextures();
    // Makes sure the renderer's copies are released before the renderer is destroyed.
    static void HookRendererRelease();

    std::string path;                // engine path it was loaded from; empty for a blank texture
    int width = 0;                   // pixels
    int height = 0;                  // pixels
    SDL_Surface* surface = nullptr;  // the pixels, ARGB8888; none for an empty texture
    SDL_Texture* uploaded = nullptr; // the renderer's copy; none until first drawn
    bool dirty = false;              // the pixels changed since the upload
    bool streaming = false;          // the renderer's copy is a streaming texture
};

} // namespace RT50
