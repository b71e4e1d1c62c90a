#pragma once
// Engine fonts: TrueType/OpenType files opened with SDL_ttf, shared by path and point size.

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace RT50::Internal {

// The font at an engine path and point size, opened on first use; none (reported once) when the file is
// missing or not a font. Fonts stay open until the engine stops.
TTF_Font* GetFont(const std::string& path, int pointSize);
void CloseFonts();

} // namespace RT50::Internal
