/*
 * Loads pictures into CPU-side SDL surfaces and uploads them to the renderer on demand. Load
 * checks the size declared in the file header before decoding, keeps the decoded surface, and
 * shares one TTexture per path through a cache of weak pointers, so a picture is loaded again once
 * no holder is left. GetRendererTexture creates the renderer texture on first use and copies the
 * pixels again after LockPixels and UnlockPixels mark them dirty. Live textures are registered so
 * that a renderer release drops all uploads while their surfaces stay, ready to be uploaded again.
 */
#include "engine/TTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"
#include "engine/TFrameComposer.h"

namespace RT50 {

namespace {
// Keyed by the engine path given to Load. Entries do not keep textures alive, and an expired entry
// is replaced on the next Load of its path.
std::map<std::string, std::weak_ptr<TTexture>>& LoadedTextures() {
    static std::map<std::string, std::weak_ptr<TTexture>> loaded;
    return loaded;
}

// Holds each texture made by Load, CreateBlank or CreateStreaming until it is destroyed; walked
// when the renderer releases its textures.
std::set<TTexture*>& LiveTextures() {
    static std::set<TTexture*> live;
    return live;
}

// Whether every pixel of surface has the same colour; stops at the first that differs.
bool IsUniform(const SDL_Surface* surface) {
    // Only 32-bit surfaces with at least one pixel are checked; anything else counts as not
    // uniform.
    if (surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0)
        return false;
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // Pixels are compared as whole 32-bit words against the first one; rows are addressed by pitch
    // because a row may be padded beyond its width.
    const uint32_t first = *reinterpret_cast<const uint32_t*>(pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] != first)
                return false;
    }
    return true;
}

// Whether every pixel of surface is fully opaque; stops at the first that is not.
bool IsOpaque(const SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0)
        return false;
    // A pixel is opaque when all bits of the alpha mask are set.
    const uint32_t alpha = surface->format->Amask;
    if (alpha == 0)
        return true; // no alpha channel: drawn opaque
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & alpha) != alpha)
                return false;
    }
    return true;
}

// Each missing image is reported once per run, however often it is asked for.
void ReportMissingOnce(const std::string& path, const std::string& reason) {
    static std::set<std::string> reported;
    // Keyed by path alone, so a later failure of the same path for another reason is not reported.
    if (reported.insert(path).second)
        Internal::Report("image: cannot load " + path + ": " + reason);
}

// Example: bytes 01 02 give 0x0102 (258), while LittleEndian reads the same bytes as 0x0201 (513).
uint32_t BigEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

uint32_t LittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// The size a picture file declares in its header, read before anything is decoded. False (with why) when
// the header is cut or the format is none the game reads.
bool ReadDeclaredSize(const std::string& path, int64_t& width, int64_t& height, std::string& why) {
    TFile file;
    // A JPEG's size follows its other headers (EXIF data, thumbnails): those are read past, up to a limit.
    const int64_t kMaxHeaderBytes = 256 * 1024;
    std::vector<unsigned char> bytes(static_cast<size_t>(kMaxHeaderBytes));
    // A file that cannot be opened reads as zero bytes and so fails with the cut-short reason; a
    // negative read count is clamped to zero.
    int64_t count = file.Open(path, TFile::Mode::Read) ? file.Read(bytes.data(), kMaxHeaderBytes) : 0;
    bytes.resize(static_cast<size_t>(std::max<int64_t>(count, 0)));
    const unsigned char* b = bytes.data();
    const size_t n = bytes.size();
    why = "the picture's header is cut short";
    if (n >= 8 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0) {
        if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0)
            return false;
        // For PNG the size is two big-endian 32-bit fields after the first chunk's type, which
        // must be the header chunk.
        width = BigEndian(b + 16, 4);
        height = BigEndian(b + 20, 4);
        return true;
    }
    if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) {
        if (n < 10)
            return false;
        // For GIF the size is the logical screen size, two little-endian 16-bit fields.
        width = LittleEndian(b + 6, 2);
        height = LittleEndian(b + 8, 2);
        return true;
    }
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') {
        if (n < 26)
            return false;
        // For BMP the fields are signed 32-bit, so a top-down picture's height comes out negative
        // before the next line flips it.
        width = static_cast<int32_t>(LittleEndian(b + 18, 4));
        height = static_cast<int32_t>(LittleEndian(b + 22, 4));
        height = height < 0 ? -height : height; // negative: rows stored from the top
        return true;
    }
    if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        // Segments follow one another; a start-of-frame segment (C0-CF but C4, C8, CC) holds the size.
        size_t at = 2;
        // The loop needs nine bytes after at, enough for a frame segment's height and width;
        // running out of bytes read fails with the cut-short reason.
        while (at + 9 < n) {
            if (b[at] != 0xFF) {
                why = "the picture's JPEG header is damaged";
                return false;
            }
            unsigned char marker = b[at + 1];
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                // In a frame segment the height comes before the width.
                height = BigEndian(b + at + 5, 2);
                width = BigEndian(b + at + 7, 2);
                return true;
            }
            // Each segment's length field counts its own two bytes but not the two marker bytes.
            // Example: a segment at 2 with length 16 puts the next marker at 20.
            at += 2 + BigEndian(b + at + 2, 2);
        }
        return false;
    }
    why = "not a PNG, JPEG, BMP or GIF picture";
    return false;
}

// The largest side of a picture the game can draw: the renderer's limit, when it has one below ours.
int64_t MaxPictureSide() {
    // Example: a renderer reporting 4096 for both sides limits pictures to 4096 when kMaxSide is
    // larger; a reported 0 means no limit and is ignored.
    int64_t side = TTexture::kMaxSide;
    SDL_RendererInfo info;
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0)
            side = std::min<int64_t>(side, info.max_texture_width);
        if (info.max_texture_height > 0)
            side = std::min<int64_t>(side, info.max_texture_height);
    }
    return side;
}

SDL_Surface* ReadImage(const std::string& path) {
    std::string file = ResolvePath(path);
    // An empty resolved path is a refusal. Each failure below reports once for the path and
    // returns null.
    if (file.empty()) {
        ReportMissingOnce(path, "refused path");
        return nullptr;
    }
    if (!FileExists(path)) {
        ReportMissingOnce(path, "no such file");
        return nullptr;
    }
    int64_t width = 0, height = 0;
    std::string why;
    if (!ReadDeclaredSize(path, width, height, why)) {
        ReportMissingOnce(path, why);
        return nullptr;
    }
    const int64_t maxSide = MaxPictureSide();
    // Checked before decoding, so a header that declares an empty or oversized picture is refused
    // without any pixels being decoded.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        ReportMissingOnce(path, "the picture declares " + std::to_string(width) + " x " +
                                    std::to_string(height) + " pixels; the game draws pictures of 1 to " +
                                    std::to_string(maxSide) + " pixels a side");
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) {
        ReportMissingOnce(path, IMG_GetError());
        return nullptr;
    }
    // 32-bit images with alpha are kept as decoded (no second pass over the pixels); others become ARGB.
    if (decoded->format->BytesPerPixel == 4 && decoded->format->Amask != 0)
        return decoded;
    // The decoded surface is freed whether or not the conversion works; a failed conversion
    // returns null.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted)
        ReportMissingOnce(path, SDL_GetError());
    return converted;
}
} // namespace

void TTexture::ReleaseAllRendererTextures() {
    // Only the renderer copies are dropped. Surfaces stay, so GetRendererTexture uploads each one
    // again on its next use.
    for (TTexture* texture : LiveTextures()) {
        if (texture->uploaded) {
            TFrameComposer::DestroyTexture(texture->uploaded);
            texture->uploaded = nullptr;
        }
    }
}

void TTexture::HookRendererRelease() {
    static bool hooked = false;
    if (!hooked) {
        // Installed once, by whichever of Load, CreateBlank or CreateStreaming runs first.
        Internal::AddRendererReleaseHook(&TTexture::ReleaseAllRendererTextures);
        hooked = true;
    }
}

std::shared_ptr<TTexture> TTexture::Load(const std::string& path) {
    HookRendererRelease();
    auto& loaded = LoadedTextures();
    // A cached texture that is still held is shared; an expired entry falls through and is
    // replaced.
    if (auto found = loaded.find(path); found != loaded.end()) {
        if (auto texture = found->second.lock())
            return texture;
    }
    // A texture is made and cached even when ReadImage fails. It then has no surface, so
    // GetRendererTexture returns null for it, and the path is not read again while the texture is
    // held.
    std::shared_ptr<TTexture> texture(new TTexture());
    texture->path = path;
    texture->surface = ReadImage(path);
    if (texture->surface) {
        texture->width = texture->surface->w;
        texture->height = texture->surface->h;
    }
    LiveTextures().insert(texture.get());
    loaded[path] = texture;
    return texture;
}

std::shared_ptr<TTexture> TTexture::CreateBlank(int width, int height) {
    HookRendererRelease();
    std::shared_ptr<TTexture> texture(new TTexture());
    // A size that is not positive gives a texture with no surface; blank textures have no path and
    // stay out of the cache.
    if (width > 0 && height > 0) {
        texture->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (texture->surface) {
            SDL_FillRect(texture->surface, nullptr, 0);
            texture->width = width;
            texture->height = height;
        }
    }
    LiveTextures().insert(texture.get());
    return texture;
}

std::shared_ptr<TTexture> TTexture::CreateStreaming(int width, int height) {
    std::shared_ptr<TTexture> texture = CreateBlank(width, height);
    // A streaming texture starts as opaque black instead of transparent.
    if (texture->surface)
        SDL_FillRect(texture->surface, nullptr, 0xFF000000u);
    texture->streaming = true;
    return texture;
}

TTexture::~TTexture() {
    LiveTextures().erase(this);
    if (!path.empty()) {
        auto& loaded = LoadedTextures();
        // The entry is erased only when it has expired. By now this texture's own weak pointer has
        // expired, whereas a newer texture loaded for the same path keeps its entry.
        if (auto found = loaded.find(path); found != loaded.end() && found->second.expired())
            loaded.erase(found);
    }
    if (uploaded)
        TFrameComposer::DestroyTexture(uploaded);
    if (surface)
        SDL_FreeSurface(surface);
}

bool TTexture::ReadAlpha(int x, int y, uint8_t& alpha) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const auto* row =
        reinterpret_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    // The alpha byte is found by shifting the 32-bit pixel by the format's alpha shift, which also
    // covers 32-bit layouts other than ARGB that ReadImage keeps as decoded.
    alpha = static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface->format->Ashift);
    return true;
}

uint32_t* TTexture::LockPixels(int& pitchPixels) {
    if (!surface)
        return nullptr;
    // Callers write ARGB words, so a surface in another layout is converted first. The old upload
    // is dropped so the next GetRendererTexture builds one from the converted surface; if
    // conversion fails, the surface is left unchanged.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted)
            return nullptr;
        SDL_FreeSurface(surface);
        surface = converted;
        if (uploaded) {
            TFrameComposer::DestroyTexture(uploaded);
            uploaded = nullptr;
        }
    }
    // The pitch in pixels is bytes per row divided by four, which can exceed the width when rows
    // are padded.
    pitchPixels = surface->pitch / 4;
    return static_cast<uint32_t*>(surface->pixels);
}

void TTexture::UnlockPixels() {
    // Only marks the pixels to be copied on the next GetRendererTexture; nothing is uploaded here.
    dirty = true;
}

SDL_Texture* TTexture::GetRendererTexture() {
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    if (!surface || !renderer)
        return nullptr;
    // A streaming texture is created empty and then filled by the dirty branch below within the
    // same call.
    if (!uploaded && streaming) {
        uploaded =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!uploaded)
            return nullptr;
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        dirty = true; // stamped when the pixels are copied, below
    }
    if (!uploaded) {
        uploaded = SDL_CreateTextureFromSurface(renderer, surface);
        if (!uploaded)
            return nullptr;
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        // New content is stamped with whether the surface is a single colour and whether it is
        // fully opaque, both measured on the surface.
        TFrameComposer::StampNewContent(uploaded, IsUniform(surface), IsOpaque(surface));
        dirty = false;
    } else if (dirty) {
        // The whole texture is replaced from the surface, however small the change.
        SDL_UpdateTexture(uploaded, nullptr, surface->pixels, surface->pitch);
        TFrameComposer::StampNewContent(uploaded, IsUniform(surface), IsOpaque(surface));
        dirty = false;
    }
    return uploaded;
}

} // namespace RT50

namespace RT50 {
bool TTexture::SavePng(const std::string& diskPath) const {
    // False when there is no surface or the write fails; diskPath is passed on as given, without
    // resolving.
    return surface && IMG_SavePNG(surface, diskPath.c_str()) == 0;
}
} // namespace RT50
