#pragma once
// Development drawing over the frame: outlines, filled boxes, tinted pictures and small labels in logical
// screen pixels, drawn at once into the frame being drawn (call between BeginDraw and EndDraw, after the
// scene). Nothing of it is kept: each frame draws its overlay again. Colours are 0xRRGGBBAA.

#include <cstdint>
#include <string>

namespace RT50 {

void OverlayRect(int left, int top, int width, int height, uint32_t rgba, bool filled);
// The picture at an engine path, its centre at the point, every pixel tinted with the colour and its alpha
// scaled by the colour's (a hit mask shaded over the scene). False when the picture cannot be read.
bool OverlayImage(const std::string& path, int centreX, int centreY, uint32_t rgba);
// One line of text, its top left corner at the point, on a dark box so it reads over any picture. The font
// is the engine path of a font file (the game's fonts are ".mvec" files).
void OverlayText(const std::string& text, int left, int top, uint32_t rgba, const std::string& font);

} // namespace RT50
