#pragma once
// Builds a window tree from a layout's tokens: the first type word that names a registered menu or element
// type becomes the window, its block gives it attributes and nested elements. Problems a layout author can
// fix are reported as one line each, naming the file and line.

#include <cstddef>
#include <string>

#include "gui/hxCLayoutTokeniser.h"

class hxCWindow;
class hxCAttributeSet;

class hxCLayoutBuilder {
  public:
    // Nesting deeper than this is refused (the builder recurses once per level).
    static constexpr int kMaxNesting = 64;
    // The layer value that means "no layer given".
    static constexpr int kNoLayer = 999;

    // topLayer: the window manager's GetTopLayer at the time of the build.
    hxCLayoutBuilder(const hxCLayoutTokeniser& tokeniser, int topLayer);

    // Builds the top window with no parent; none when no type word creates a window.
    hxCWindow* Build(bool modal);

    // Command word handled by the builder.
    static const char* const kStyleUse;

  private:
    hxCWindow* BuildWindow(hxCWindow* parent, bool modal, int depth);
    hxCWindow* CreateFromTypeWord(const hxSLayoutToken& token, hxCWindow* parent, bool modal);
    void ReportUnknownWord(const hxSLayoutToken& token);
    void ApplyLayer(hxCWindow* window, const hxCAttributeSet& attributes, bool& applied);
    void CheckValues(const hxCWindow* window, const hxSLayoutToken& typeToken,
                     const hxCAttributeSet& attributes) const;

    const hxCLayoutTokeniser& tokeniser;
    size_t position = 0;          // next token to read
    int topLayer;                 // highest layer in use before this build
    bool nestingReported = false; // the nesting limit was reported
    int leadingHashFile = -1;     // file whose first line starts with "#" (reported once)
};
