/*
 * Each public Overlay call copies its arguments into a closure and hands it to
 * TFrameComposer::DrawOverFrame; the static Draw functions run that closure later against the
 * renderer from Internal::GetVideo. Coordinates are logical screen pixels, shifted by the video's
 * viewX and viewY when drawn. Colours are unpacked from 0xRRGGBBAA, and every drawing function
 * returns without drawing when there is no renderer.
 */
#include "engine/TOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/TEngineInternal.h"
#include "engine/TFont.h"
#include "engine/TFrameComposer.h"
#include "engine/TTexture.h"

namespace RT50 {

namespace {
constexpr int kTextPointSize = 13;
constexpr int kTextPadding = 2; // pixels of the dark box around a label

// Splits 0xRRGGBBAA into its four bytes, red from the top; for example, 0x000000b0 is black at
// alpha 176.
void SetDrawColour(SDL_Renderer* renderer, uint32_t rgba) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                           static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba));
}
} // namespace

static void DrawOverlayRect(int left, int top, int width, int height, uint32_t rgba, bool filled) {
    const Internal::TVideo& video = Internal::GetVideo();
    if (video.renderer == nullptr)
        return;
    // Blending is set on every call so that translucent colours mix with the frame beneath.
    SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_BLEND);
    SetDrawColour(video.renderer, rgba);
    const SDL_Rect box = {left + video.viewX, top + video.viewY, width, height};
    if (filled)
        SDL_RenderFillRect(video.renderer, &box);
    else
        SDL_RenderDrawRect(video.renderer, &box);
}

static bool DrawOverlayImage(const std::string& path, int centreX, int centreY, uint32_t rgba) {
    const Internal::TVideo& video = Internal::GetVideo();
    std::shared_ptr<TTexture> picture = TTexture::Load(path);
    SDL_Texture* texture = picture ? picture->GetRendererTexture() : nullptr;
    if (video.renderer == nullptr || texture == nullptr)
        return false;
    // The tint and alpha apply to this one copy and are reset to white and opaque afterwards, so
    // later draws of the same texture are unaffected.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                           static_cast<Uint8>(rgba >> 8));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(rgba));
    // Centring uses integer halves: a picture 5 pixels wide at centreX 10 starts at x = 8.
    const SDL_Rect target = {centreX - picture->GetWidth() / 2 + video.viewX,
                             centreY - picture->GetHeight() / 2 + video.viewY, picture->GetWidth(),
                             picture->GetHeight()};
    SDL_RenderCopy(video.renderer, texture, nullptr, &target);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

static void DrawOverlayText(const std::string& text, int left, int top, uint32_t rgba, const std::string& font) {
    const Internal::TVideo& video = Internal::GetVideo();
    // The font is looked up by path at a fixed 13-point size on each draw; empty text draws
    // nothing, not even the box.
    TTF_Font* face = Internal::GetFont(font, kTextPointSize);
    if (video.renderer == nullptr || face == nullptr || text.empty())
        return;
    const SDL_Color colour = {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                              static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
    // Blended rendering gives an antialiased surface that carries the colour's alpha.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), colour);
    if (surface == nullptr)
        return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(video.renderer, surface);
    // The dark box is drawn first, 2 pixels wider than the text on each side, and it is drawn even
    // if the texture cannot be made.
    DrawOverlayRect(left, top, surface->w + 2 * kTextPadding, surface->h + 2 * kTextPadding, 0x000000b0, true);
    if (texture != nullptr) {
        const SDL_Rect target = {left + kTextPadding + video.viewX, top + kTextPadding + video.viewY,
                                 surface->w, surface->h};
        SDL_RenderCopy(video.renderer, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

// The overlay is drawn over the composed frame, after it.
void OverlayRect(int left, int top, int width, int height, uint32_t rgba, bool filled) {
    // The closure holds copies of the arguments, since it runs after this call has returned.
    TFrameComposer::Get().DrawOverFrame(
        [=] { DrawOverlayRect(left, top, width, height, rgba, filled); });
}

bool OverlayImage(const std::string& path, int centreX, int centreY, uint32_t rgba) {
    // The picture is loaded here so that a bad path is reported to the caller at once; the closure
    // loads it again by path when it runs.
    if (!TTexture::Load(path))
        return false;
    TFrameComposer::Get().DrawOverFrame([=] { DrawOverlayImage(path, centreX, centreY, rgba); });
    return true;
}

void OverlayText(const std::string& text, int left, int top, uint32_t rgba, const std::string& font) {
    TFrameComposer::Get().DrawOverFrame([=] { DrawOverlayText(text, left, top, rgba, font); });
}

} // namespace RT50
