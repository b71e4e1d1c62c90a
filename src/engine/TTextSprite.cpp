/*
 * Lays out and draws a text sprite's string with SDL_ttf. Layout removes the underline markup,
 * swaps apostrophes and wraps each paragraph into TLine records holding their widths, rises and
 * underline ranges. It runs lazily, and runs again only after the text, point size or box width
 * changes. Render draws those lines once into a single white texture sized to the block plus the
 * first line's accent margin. DrawContent maps that texture onto GetTextBounds around the origin,
 * tinted by the colour. Live sprites are registered so that a renderer release drops every cached
 * texture and the next draw renders it again.
 */
#include "engine/TTextSprite.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/TEngineInternal.h"
#include "engine/TFont.h"
#include "engine/TFrameComposer.h"

namespace RT50 {

namespace {
// Markup is matched byte for byte and is case-sensitive; tags do not nest, so a second opening tag
// simply keeps underlining on.
constexpr const char* kUnderlineOpen = "<u>";
constexpr const char* kUnderlineClose = "</u>";
constexpr uint32_t kTypographicApostrophe = 0x2019; // RIGHT SINGLE QUOTATION MARK
constexpr char kTypographicApostropheUtf8[] = "\xE2\x80\x99";

// Holds every constructed text sprite until its destructor runs; the renderer release hook walks
// this set.
std::set<TTextSprite*>& LiveTextSprites() {
    static std::set<TTextSprite*> live;
    return live;
}

// How far the tallest glyph of text reaches above the font's ascent (0 when none does). The rasteriser
// grows the picture of such a line upwards, which moves its baseline down by as much.
int MeasureRise(TTF_Font* font, const std::string& text) {
    int rise = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Gives the byte count of a UTF-8 sequence from its lead byte; a byte that starts no valid
        // sequence is taken alone and used as its own code point.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 1;
        // The lead keeps its payload bits, 0x1F for two bytes, 0x0F for three and 0x07 for four,
        // and each following byte adds six bits. Example: bytes C3 89 give 0x03, then 0x03 << 6 |
        // 0x09 = 0xC9.
        uint32_t codepoint = length == 1 ? lead : lead & (0x7Fu >> length);
        // A sequence cut off at the end of text uses only the bytes present.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += static_cast<size_t>(length);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // Glyphs the font cannot measure are ignored, and because rise starts at 0 only glyphs
        // above the ascent raise it. Example: an ascent of 30 and a glyph reaching 34 give 4.
        if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
            rise = std::max(rise, maxY - TTF_FontAscent(font));
    }
    return rise;
}

int MeasureWidth(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    // Empty text or a sizing failure counts as zero width.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
        return 0;
    return width;
}
} // namespace

TTextSprite::TTextSprite(int layer, int boxWidth, int boxHeight, int flags, const std::string& fontPath,
                         int pointSize)
    : TSprite(layer), boxWidth(boxWidth), boxHeight(boxHeight), flags(flags), fontPath(fontPath),
      pointSize(pointSize) {
    // A single hook serves all text sprites and is installed by the first one constructed. When
    // the renderer releases its textures, each live sprite drops its texture and renders again on
    // its next draw.
    static bool hooked = false;
    if (!hooked) {
        Internal::AddRendererReleaseHook([] {
            for (TTextSprite* sprite : LiveTextSprites())
                sprite->Invalidate();
        });
        hooked = true;
    }
    LiveTextSprites().insert(this);
}

TTextSprite::~TTextSprite() {
    LiveTextSprites().erase(this);
    // The sprite leaves the set first, so the hook can no longer reach it, and then its texture is
    // released.
    Invalidate();
}

void TTextSprite::Invalidate() {
    TFrameComposer::DestroyTexture(rendered);
    rendered = nullptr;
    // Only the texture is dropped; the layout stays, so the next draw renders from the existing
    // lines.
    renderedValid = false;
}

void TTextSprite::SetText(const std::string& newText) {
    // When the text is unchanged, both the layout and the texture are kept.
    if (newText == text)
        return;
    text = newText;
    laidOut = false;
    Invalidate();
}

void TTextSprite::SetFlags(int newFlags) {
    // Only a change of justification moves lines inside the texture, so only that change drops it;
    // Layout never reads the flags.
    if ((newFlags & kTextJustifyMask) != (flags & kTextJustifyMask))
        Invalidate();
    flags = newFlags;
}

void TTextSprite::SetPointSize(int size) {
    if (size == pointSize)
        return;
    pointSize = size;
    laidOut = false;
    Invalidate();
}

void TTextSprite::SetBox(int width, int height) {
    // Layout reads only the box width, so a change of height alone keeps both the lines and the
    // texture.
    if (width != boxWidth) {
        laidOut = false;
        Invalidate();
    }
    boxWidth = width;
    boxHeight = height;
}

void TTextSprite::Layout() {
    if (laidOut)
        return;
    // This is set before the font lookup, so with no font the lines stay empty and the lookup is
    // not tried again until the text, size or width changes.
    laidOut = true;
    lines.clear();
    blockWidth = 0;
    lineHeight = 0;
    accentMargin = 0;
    TTF_Font* font = Internal::GetFont(fontPath, pointSize);
    if (!font)
        return;
    // The line skip serves as the distance between baselines.
    lineHeight = TTF_FontLineSkip(font);

    // The text without markup, and which of its bytes are underlined. The typewriter apostrophe is drawn as
    // the typographic one where the font has it: in the game's fonts the former runs into a letter before
    // it ("d'objets").
    std::string plain;
    std::vector<bool> underline;
    bool underlining = false;
    // Checked once per layout; when the font lacks the typographic glyph, the typewriter
    // apostrophe is kept.
    const bool typographicApostrophe = TTF_GlyphIsProvided32(font, kTypographicApostrophe) != 0;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, kUnderlineOpen) == 0) {
            underlining = true;
            i += 3;
        } else if (text.compare(i, 4, kUnderlineClose) == 0) {
            underlining = false;
            i += 4;
        } else if (text[i] == '\'' && typographicApostrophe) {
            plain += kTypographicApostropheUtf8;
            // The flags vector keeps one entry per byte of plain, so all bytes of the replacement
            // share the current underline state.
            underline.insert(underline.end(), sizeof kTypographicApostropheUtf8 - 1, underlining);
            ++i;
        } else {
            plain += text[i];
            underline.push_back(underlining);
            ++i;
        }
    }

    auto addLine = [&](size_t start, size_t end) {
        TLine line;
        line.text = plain.substr(start, end - start);
        line.width = MeasureWidth(font, line.text);
        line.rise = MeasureRise(font, line.text);
        // Only the first line's rise becomes the block's accent margin; the rises of later lines
        // reach into the space of the line above them.
        if (lines.empty())
            accentMargin = line.rise;
        for (size_t i = start; i < end;) {
            if (!underline[i]) {
                ++i;
                continue;
            }
            size_t runEnd = i;
            while (runEnd < end && underline[runEnd])
                ++runEnd;
            line.underlined.emplace_back(i - start, runEnd - start);
            i = runEnd;
        }
        blockWidth = std::max(blockWidth, line.width);
        lines.push_back(std::move(line));
    };

    // Each paragraph is wrapped greedily at blanks so that lines fit the box width; a word wider than the box
    // gets a line of its own.
    size_t paragraphStart = 0;
    // Using <= lets an empty text, or a text ending in a line break, add a final empty line: ""
    // gives one empty line, and "a" followed by a break gives "a" plus an empty line.
    while (paragraphStart <= plain.size()) {
        size_t paragraphEnd = plain.find('\n', paragraphStart);
        if (paragraphEnd == std::string::npos)
            paragraphEnd = plain.size();
        size_t lineStart = paragraphStart;
        size_t lineEnd = paragraphStart; // end of the last word that fits
        size_t position = paragraphStart;
        while (position < paragraphEnd) {
            size_t wordStart = plain.find_first_not_of(' ', position);
            if (wordStart == std::string::npos || wordStart >= paragraphEnd)
                break;
            size_t wordEnd = std::min(plain.find(' ', wordStart), paragraphEnd);
            // A box width of 0 or less never wraps, and the first word of a line always fits;
            // otherwise the text from the line start through this word, blanks included, is
            // measured. Example: box 100, words of 40 pixels and a blank of 10: "aaa bbb" at 90
            // fits, while adding "ccc" makes 140, so "aaa bbb" is emitted and "ccc" starts the
            // next line.
            bool fits = boxWidth <= 0 || lineEnd == lineStart ||
                        MeasureWidth(font, plain.substr(lineStart, wordEnd - lineStart)) <= boxWidth;
            if (!fits) {
                // The finished line ends at the last word that fit, so the blanks before the new
                // word belong to neither line.
                addLine(lineStart, lineEnd);
                lineStart = wordStart;
            }
            if (lineEnd == lineStart && lineStart != wordStart)
                lineStart = wordStart; // a line starts at its first word, not at the blanks before it
            lineEnd = wordEnd;
            position = wordEnd;
        }
        // Emits the paragraph's last line; a paragraph made only of blanks gives an empty line.
        addLine(lineStart, std::max(lineStart, lineEnd));
        paragraphStart = paragraphEnd + 1;
    }
}

TTextBounds TTextSprite::GetTextBounds() {
    Layout();
    TTextBounds bounds;
    int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    int justification = flags & kTextJustifyMask;
    // Horizontal placement depends on justification, and centring halves with integer division.
    // Example: a block 101 wide gives left -50 and right 51.
    bounds.left = justification == kTextCentre  ? -(blockWidth / 2)
                  : justification == kTextRight ? -blockWidth
                                                : 0;
    bounds.right = bounds.left + blockWidth;
    // The lines are centred on the origin and the accent margin is added above them, so bottom
    // minus top equals the rendered texture's height. Example: a 45-pixel block with a margin of 4
    // gives top -26 and bottom 23.
    bounds.top = -(blockHeight / 2) - accentMargin;
    bounds.bottom = -(blockHeight / 2) + blockHeight;
    return bounds;
}

int TTextSprite::GetLinesHeight() {
    Layout();
    return static_cast<int>(lines.size()) * lineHeight;
}

void TTextSprite::Render() {
    // Marked valid before anything can fail, so a failed render is not retried every frame; it is
    // tried again only after Invalidate.
    renderedValid = true;
    Layout();
    SDL_Renderer* renderer = Internal::GetVideo().renderer;
    TTF_Font* font = Internal::GetFont(fontPath, pointSize);
    // A block made only of empty lines has zero width, so nothing is rendered and DrawContent
    // draws nothing.
    if (!font || !renderer || blockWidth <= 0 || lines.empty())
        return;
    // The lines' baselines stay where they would be without accents: an accent above the first line gets a
    // margin of its own above the block.
    int blockHeight = static_cast<int>(lines.size()) * lineHeight + accentMargin;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block)
        return;
    // Cleared to zero, which is fully transparent, so only glyphs and underlines show.
    SDL_FillRect(block, nullptr, 0);
    // Glyphs are drawn white and the sprite's colour is applied when the texture is drawn, so a
    // colour change never needs a new render.
    const SDL_Color white = {255, 255, 255, 255};
    int justification = flags & kTextJustifyMask;
    // Example: at 28 points the bar is 2 pixels thick and sits 2 pixels below the ascent; the min
    // keeps it inside the line's height.
    int underlineThickness = std::max(1, pointSize / 14);
    int underlineY =
        std::min(TTF_FontAscent(font) + std::max(1, pointSize / 10), lineHeight - underlineThickness);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        if (line.text.empty())
            continue;
        int x = justification == kTextCentre  ? (blockWidth - line.width) / 2
                : justification == kTextRight ? blockWidth - line.width
                                              : 0;
        const int lineTop = accentMargin + static_cast<int>(i) * lineHeight;
        // The rasteriser grows a line that has a rise upwards, so drawing it rise pixels higher
        // keeps its baseline on the same grid as the other lines.
        int y = lineTop - line.rise;
        if (SDL_Surface* rasterised = TTF_RenderUTF8_Blended(font, line.text.c_str(), white)) {
            // With blending off, glyph pixels are copied into the block with their alpha, rather
            // than blended over its transparent pixels.
            SDL_SetSurfaceBlendMode(rasterised, SDL_BLENDMODE_NONE);
            SDL_Rect where = {x, y, rasterised->w, rasterised->h};
            SDL_BlitSurface(rasterised, nullptr, block, &where);
            SDL_FreeSurface(rasterised);
        }
        for (auto [from, to] : line.underlined) {
            // A run's ends are the widths of the line's text up to each byte offset, so kerning
            // and multi-byte characters are counted as drawn.
            int start = MeasureWidth(font, line.text.substr(0, from));
            int end = MeasureWidth(font, line.text.substr(0, to));
            SDL_Rect bar = {x + start, lineTop + underlineY, end - start, underlineThickness};
            SDL_FillRect(block, &bar, 0xFFFFFFFFu);
        }
    }
    // If texture creation fails, rendered stays null and DrawContent draws nothing until the next
    // invalidation.
    rendered = SDL_CreateTextureFromSurface(renderer, block);
    SDL_FreeSurface(block);
    TFrameComposer::StampNewContent(rendered);
}

void TTextSprite::DrawContent(const TTransform& world) {
    if (!renderedValid)
        Render();
    if (!rendered)
        return;
    TTextBounds bounds = GetTextBounds();
    // The texture is blockWidth wide and as tall as the lines plus the accent margin, which is
    // exactly the size of the bounds, so it maps one to one onto the bounds rectangle in node
    // space before the world transform, colour and draw mode are applied.
    Internal::DrawTextureQuad(rendered, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                              static_cast<float>(bounds.left), static_cast<float>(bounds.top),
                              static_cast<float>(bounds.right - bounds.left),
                              static_cast<float>(bounds.bottom - bounds.top), world, colour, GetDrawMode());
}

} // namespace RT50
