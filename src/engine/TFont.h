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

namespace RT50 {

// Reads the font file at an engine path as the game would and more: its table directory must lie inside
// the file, it must open, and every printable ASCII character must be laid out. False with the reason when
// the file is empty, no font or damaged (a cut file, bytes overwritten).
bool CheckFontFile(const std::string& path, std::string& problem);

} // namespace RT50
