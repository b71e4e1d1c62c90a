/*
 * Keeps a rectangle of the scene picture in scene pixels and turns it into a draw scale and
 * offset. Reset sets the view to the whole picture and records its edges as the pan limits. Update
 * moves and resizes the rectangle over time. Apply then clamps the rectangle into the picture and
 * derives the scale and offsets. Update leaves the edges unclamped, so Apply must run before the
 * getters are read for drawing.
 */
#include "hog/hxCLevelView.h"

#include <algorithm>

namespace {
// Zooming never shows less than a quarter of the screen's width of the picture.
constexpr float kNarrowestShare = 0.25f;
constexpr float kZoomPixelsPerSecond = 1026.0f;
} // namespace

void hxCLevelView::Reset(int sceneWidthPixels, int sceneHeightPixels, int centreX, int centreY) {
    sceneWidth = static_cast<float>(sceneWidthPixels);
    sceneHeight = static_cast<float>(sceneHeightPixels);
    // The picture's top-left corner, from its centre: a 2048-wide picture centred at x 1024 starts
    // at 0.
    left = static_cast<float>(centreX) - sceneWidth / 2.0f;
    top = static_cast<float>(centreY) - sceneHeight / 2.0f;
    width = sceneWidth;
    height = sceneHeight;
    // Taken as the scene's fixed edges; Apply holds the view's left and top edges at or right of
    // them.
    minimumLeft = left;
    minimumTop = top;
    scale = 1.0f;
    offsetX = 0.0f;
    offsetY = 0.0f;
}

void hxCLevelView::Update(int elapsedMs, float zoomRate, float panRateX, float panRateY, int screenWidth,
                          int screenHeight) {
    // An empty scene or a zero or negative time step changes nothing, and this guards the
    // sceneHeight / sceneWidth division below.
    if (sceneWidth <= 0.0f || sceneHeight <= 0.0f || elapsedMs <= 0)
        return;
    const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
    left += panRateX * seconds * kPanPixelsPerSecond;
    top += panRateY * seconds * kPanPixelsPerSecond;
    if (zoomRate != 0.0f) {
        // A positive rate zooms in (less of the picture across the screen).
        const float widest = std::min(static_cast<float>(screenWidth), sceneWidth);
        const float narrowest = widest * kNarrowestShare;
        // With a 1024-pixel screen, a 2048-pixel scene and width 1024, rate 1 over 500 ms gives
        // 1024 - 513 = 511, kept within 256..1024.
        const float newWidth =
            std::clamp(width - zoomRate * seconds * kZoomPixelsPerSecond, narrowest, widest);
        const float newHeight = std::min(newWidth * sceneHeight / sceneWidth,
                                         std::min(static_cast<float>(screenHeight), sceneHeight));
        // Half of the shrink goes to each side, so the centre stays put: (1024 - 511) / 2 = 256.5.
        left += (width - newWidth) / 2.0f;
        top += (height - newHeight) / 2.0f;
        width = newWidth;
        height = newHeight;
    }
}

void hxCLevelView::Apply(int screenWidth) {
    // A zero width would divide by zero, and a scene narrower than the screen is drawn at its own
    // size.
    if (width <= 0.0f || static_cast<float>(screenWidth) > sceneWidth) {
        scale = 1.0f;
        offsetX = 0.0f;
        offsetY = 0.0f;
        return;
    }
    scale = static_cast<float>(screenWidth) / width;
    // A view wider than the scene makes the upper bound fall below minimumLeft, so the result of
    // std::clamp is undefined there.
    left = std::clamp(left, minimumLeft, minimumLeft + sceneWidth - width);
    top = std::clamp(top, minimumTop, minimumTop + sceneHeight - height);
    // For a left edge of 256 at scale 2, offsetX is -512, so scene x 256 lands on screen x 0.
    offsetX = -left * scale;
    offsetY = -top * scale;
}
