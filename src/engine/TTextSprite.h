#pragma once
// A sprite that draws a block of text inside a box. The font is a TrueType/OpenType file (".mvec" in the game
// data, docs/fonts.md) at a point size. Words wrap inside the box width; explicit line breaks ("\n") are
// kept;
// "<u>...</u>" underlines. Horizontally the node's origin is the anchor: left-justified text starts there,
// centred text is centred on it, right-justified text ends there. Vertically the block of lines is centred on
// the origin, so the origin is the middle of the box.

#include <string>
#include <vector>

#include "engine/TSprite.h"

struct SDL_Texture;

namespace RT50 {

enum TTextFlags : int {
    kTextLeft = 0,
    kTextCentre = 1,
    kTextRight = 2,
    kTextJustifyMask = 3,
};

// The bounds of laid-out text relative to the anchor, in pixels.
struct TTextBounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class TTextSprite : public TSprite {
  public:
    TTextSprite(int layer, int boxWidth, int boxHeight, int flags, const std::string& fontPath,
                int pointSize);
    ~TTextSprite() override;

    // contents
    void SetText(const std::string& newText);
    const std::string& GetText() const { return text; }
    void SetColour(const TColour& newColour) { colour = newColour; }
    const TColour& GetColour() const { return colour; }
    void SetFlags(int newFlags);
    int GetFlags() const { return flags; }
    void SetBox(int width, int height);
    // A new size for the same font (a text made smaller to fit its box).
    void SetPointSize(int size);
    int GetBoxWidth() const { return boxWidth; }
    int GetBoxHeight() const { return boxHeight; }
    const std::string& GetFontPath() const { return fontPath; }
    int GetPointSize() const { return pointSize; }

    // layout
    // Where the drawn text lies, accents reaching above the font's ascent included.
    TTextBounds GetTextBounds();
    // The height of the laid-out lines: their number times the line height, pixels.
    int GetLinesHeight();

  protected:
    void DrawContent(const TTransform& world) override;

  private:
    struct TLine {
        std::string text;                                  // without markup
        std::vector<std::pair<size_t, size_t>> underlined; // byte ranges of text to underline
        int width = 0;                                     // pixels
        int rise = 0; // pixels its tallest glyph reaches above the font's ascent, 0 for most lines
    };
    void Layout();
    void Render();
    void Invalidate();

    int boxWidth;         // pixels; 0: no wrapping
    int boxHeight;        // pixels
    int flags;            // bits 0-1 justification (TTextFlags)
    std::string fontPath; // engine path of the font file
    int pointSize;
    TColour colour;   // the text's colour
    std::string text; // with markup
    bool laidOut = false;
    std::vector<TLine> lines;
    int lineHeight = 0;              // pixels between baselines
    int blockWidth = 0;              // widest line, pixels
    int accentMargin = 0;            // pixels glyphs reach above the first line's ascent (É in some fonts)
    SDL_Texture* rendered = nullptr; // white text of the whole block; none until drawn
    bool renderedValid = false;
};

} // namespace RT50
