/*
 * Turns a texture into an SDL colour cursor and makes it the system pointer, caching each made
 * cursor by picture and hot spot so repeat calls reuse it. The cache lives in a function-local
 * map, and the first successful setup registers FreeCursors with the renderer release hooks, which
 * empties it.
 */
#include "engine/TCursor.h"

#include <cstring>

#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
// Cursors made so far, by picture and hot spot; the pictures are kept alive with them.
struct TCursorKey {
    // Compared by address. The shared_ptr held in TMadeCursor keeps the texture alive, so its
    // address cannot pass to another picture while cached.
    const TTexture* picture;
    int hotX, hotY;
    bool operator<(const TCursorKey& other) const {
        return std::tie(picture, hotX, hotY) < std::tie(other.picture, other.hotX, other.hotY);
    }
};
struct TMadeCursor {
    std::shared_ptr<TTexture> picture;
    SDL_Cursor* cursor = nullptr;
};

std::map<TCursorKey, TMadeCursor>& MadeCursors() {
    static std::map<TCursorKey, TMadeCursor> made;
    return made;
}

void FreeCursors() {
    // The default cursor becomes current before the made ones are freed, so SDL is never left
    // showing a freed cursor.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [key, made] : MadeCursors())
        SDL_FreeCursor(made.cursor);
    MadeCursors().clear();
}
} // namespace

bool SetHardwareCursor(const std::shared_ptr<TTexture>& picture, int hotX, int hotY) {
    if (!picture || picture->IsEmpty() || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    // Headless runs have no system pointer to dress, so there is nothing to report.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0)
        return false;
    static bool hooked = false;
    if (!hooked) {
        Internal::AddRendererReleaseHook(&FreeCursors);
        hooked = true;
    }
    const TCursorKey key{picture.get(), hotX, hotY};
    auto found = MadeCursors().find(key);
    if (found == MadeCursors().end()) {
        int pitch = 0;
        uint32_t* pixels = picture->LockPixels(pitch);
        if (pixels == nullptr)
            return false;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels, picture->GetWidth(), picture->GetHeight(), 32, pitch * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Cursor* cursor = surface != nullptr ? SDL_CreateColorCursor(surface, hotX, hotY) : nullptr;
        if (surface != nullptr)
            SDL_FreeSurface(surface);
        if (cursor == nullptr) {
            // One report for the whole run, whatever picture fails later.
            static bool reported = false;
            if (!reported)
                Internal::Report(std::string("cursor: the system pointer cannot show ") + picture->GetPath() +
                                 ": " + SDL_GetError());
            reported = true;
            return false;
        }
        found = MadeCursors().emplace(key, TMadeCursor{picture, cursor}).first;
    }
    SDL_SetCursor(found->second.cursor);
    return true;
}

void ShowSystemPointer(bool shown) {
    // Before video is initialised this does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace RT50
