#pragma once
// Composes the frames of the logical screen. The screen texture keeps the last frame; the texture draws of
// a new frame are recorded rather than drawn at once, and at the end of the frame they are compared with the
// previous frame's: only where the two differ is the screen cleared and drawn again, with this frame's draws
// that touch those areas, in their order. A picture that does not move is blended once, not every frame.
//
// Nothing has to report a change: whatever alters a draw (position, scale, rotation, opacity, tint, frame,
// source rectangle, visibility, drawing order, texture or its pixels) alters what is recorded, so the areas
// it covered before and covers now are drawn again. A draw SDL would not reproduce exactly when clipped
// (scaled or turned) is never drawn in part: an area that touches it grows to hold all of it. The result is
// the same pixels as clearing and drawing the whole frame.
//
// On the software renderer a stretched copy that stays the same from one frame to the next (a dimming
// backing stretched over the screen) is drawn from a scaled copy of its picture, made once at the target
// size: an unscaled copy, which clips exactly, and which blends the same pixels the stretched copy would.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace RT50 {

// A rectangle of screen pixels; right and bottom are exclusive.
struct TScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Intersects(const TScreenRect& other) const;
    bool Contains(const TScreenRect& other) const;
    TScreenRect United(const TScreenRect& other) const;
    TScreenRect Intersected(const TScreenRect& other) const;
    int64_t Area() const { return IsEmpty() ? 0 : int64_t(right - left) * (bottom - top); }
};

// One texture draw as it is handed to SDL: a copy of a source rectangle onto a target rectangle, or a quad of
// exact geometry (two triangles).
struct TDrawCall {
    SDL_Texture* texture = nullptr;           // drawn from; valid only during the frame that recorded it
    uint64_t content = 0;                     // stamp of the texture's pixels (0: unknown, never equal)
    int blendMode = 0;                        // SDL_BlendMode
    uint8_t colour[4] = {255, 255, 255, 255}; // red, green, blue and alpha modulation
    bool geometry = false;                    // a quad (vertices) rather than a copy (source, target)
    int source[4] = {};                       // copy: x, y, width, height in texture pixels
    float target[4] = {};                     // copy: x, y, width, height in screen pixels
    float vertices[4][4] = {};                // quad: x, y (screen pixels), u, v of its corners in order
    TScreenRect bounds;                       // the screen pixels the draw may change (inside the screen)
    bool exactWhenClipped = false; // a clipped draw changes the same pixels as an unclipped one would
    uint64_t hash = 0;             // of what is drawn: content, blend mode, colour, quad or copy
};

class TFrameComposer {
  public:
    // The composer of the logical screen.
    static TFrameComposer& Get();

    // drawing (the engine's BeginDraw, texture draws and EndDraw)
    void BeginFrame();
    bool IsRecording() const { return recording; }
    // Completes call (bounds, hash) and records it; outside a frame it is drawn at once.
    void Submit(TDrawCall call);
    // Draws again what differs from the previous frame; the screen texture then holds this frame.
    void EndFrame();
    // Issues one draw to the renderer's current target.
    static void Execute(const TDrawCall& call);

    // Draws that are not texture draws (the development overlay's boxes and labels) go over the composed
    // frame: inside a frame they wait for its end, and the frame after them is drawn whole so that they leave
    // nothing behind. Outside a frame draw runs at once.
    void DrawOverFrame(std::function<void()> draw);

    // invalidation
    // The next frame is drawn whole (a new screen texture, render targets lost, a benchmark's full frame).
    void RedrawWholeScreen() { wholeScreen = true; }
    // Destroys a renderer texture; draws of the frame being recorded that use it are dropped first, so none
    // reaches SDL after it is gone.
    static void DestroyTexture(SDL_Texture* texture);
    // Forgets both frames and the scaled copies (the renderer goes away); the next frame is drawn whole.
    void Reset();
    // Destroys the scaled copies of stretched pictures (the renderer goes away, the view's size changes).
    void ReleaseScaledCopies();

    // checking
    // While on, every composed frame is also drawn whole and compared; a difference is reported in a line
    // "engine: composed frame N differs from the whole frame ..." (FERNWOOD_CHECK_COMPOSED_FRAMES).
    void SetChecking(bool on) { checking = on; }

    // what the last frame drew again (tests and benchmarks)
    const std::vector<TScreenRect>& GetRedrawnAreas() const { return redrawn; }
    int64_t GetRedrawnPixels() const;
    // How many scaled copies of stretched pictures are kept (tests).
    size_t GetScaledCopyCount() const { return scaledCopies.size(); }
    // While off, stretched pictures are stretched as they are drawn (tests compare the two ways).
    void SetUsingScaledCopies(bool on) { usingScaledCopies = on; }

    // content stamps
    // texture's pixels were made or changed: it gets a new stamp (kept as the texture's user data). uniform:
    // every pixel has the same colour (a dimming backing), so that even scaled it is exact when clipped.
    // opaque: every pixel is fully opaque, so that a copy of it at full opacity hides what is below.
    static void StampNewContent(SDL_Texture* texture, bool uniform = false, bool opaque = false);
    // The stamp of texture's pixels; 0 when it has none.
    static uint64_t ContentOf(SDL_Texture* texture);

  private:
    // A stretch: which pixels of which picture go to a target of which size.
    struct TStretch {
        SDL_Texture* texture = nullptr;
        uint64_t content = 0;
        int source[4] = {};
        int width = 0, height = 0; // target pixels
        bool operator==(const TStretch& other) const;
    };
    // A picture scaled once to a stretch's target size, in the picture's own pixel format.
    struct TScaledCopy {
        TStretch stretch;
        SDL_Texture* scaled = nullptr;
        bool binaryAlpha = false; // every pixel fully opaque or fully transparent
        uint64_t lastUsed = 0;    // frame count
    };

    TFrameComposer() = default;
    // Turns a stretched copy the software renderer would sample differently when clipped into an unscaled
    // copy of a scaled copy, where that blends the same pixels; otherwise leaves call as it is.
    void UseScaledCopy(TDrawCall& call, const TScreenRect& screen);
    // The scaled copy for stretch: kept, or made when the previous frame asked for the same stretch (one
    // frame's stretch, as while something zooms, is not worth a copy); null when there is none.
    TScaledCopy* FindScaledCopy(const TStretch& stretch);
    TScaledCopy* MakeScaledCopy(const TStretch& stretch);
    // Destroys scaled copies left unused for a while, and the oldest above the memory budget.
    void TrimScaledCopies();
    void DestroyScaledCopy(size_t index);
    // Areas where the recorded frame differs from the previous one (disjoint rectangles).
    std::vector<TScreenRect> FindChangedAreas(const TScreenRect& screen) const;
    // Grows and joins areas until no draw that is inexact when clipped lies across an area's edge.
    void EncloseInexactDraws(std::vector<TScreenRect>& areas) const;
    // Draws the areas again: each from the last draw that hides all of it (an opaque copy over it), or from
    // a cleared area.
    void Redraw(const std::vector<TScreenRect>& areas, const TScreenRect& screen) const;
    // Draws the frame whole over the composed one and reports the first pixel where they differ.
    void CheckAgainstWholeFrame(const TScreenRect& screen) const;

    bool recording = false;           // between BeginFrame and EndFrame
    bool wholeScreen = true;          // the next frame is drawn whole
    bool checking = false;            // composed frames are compared with whole ones
    bool usingScaledCopies = true;    // stretched pictures are drawn from scaled copies where exact
    std::vector<TDrawCall> previous;  // the draws of the frame on the screen (their textures not used)
    std::vector<TDrawCall> current;   // the draws of the frame being recorded
    std::vector<TScreenRect> redrawn; // areas the last frame drew again
    std::vector<std::function<void()>> overFrame; // draws waiting for the end of the frame being recorded
    std::vector<TScaledCopy> scaledCopies;        // of stretched pictures (software renderer)
    std::vector<TStretch> stretchesAsked;         // by the frame being recorded, without a scaled copy
    std::vector<TStretch> stretchesAskedBefore;   // by the previous frame
    uint64_t frameCount = 0;                      // frames ended
};

} // namespace RT50
