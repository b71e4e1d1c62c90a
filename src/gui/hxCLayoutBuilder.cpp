/*
 * Turns the tokeniser's flat token list into a window tree by recursive descent. Build resets the
 * read position, and BuildWindow makes a window from the first type word a factory accepts. It
 * then walks that window's block, gathering valued entries and merged styles into an attribute set
 * and recursing for each bare word as a child. A window gets its attributes only after its whole
 * block, children included, has been read. The read position, the one-time nesting report and the
 * file whose first line starts with "#" are state shared by every level of one builder.
 */
#include "gui/hxCLayoutBuilder.h"

#include <cstdio>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCButton.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxIHOGMenu.h"
#include "gui/hxIWindowElement.h"
#include "platform/hxDiagnostics.h"

const char* const hxCLayoutBuilder::kStyleUse = "styleUse";

namespace {

// Every attribute any element type reads as an integer; a value without digits is reported.
const char* const kIntegerKeys[] = {
    "xPos",
    "yPos",
    "width",
    "height",
    "fadeAlphaPercentage",
    "layer",
    "hitMap",
    "topScreen",
    "stereoDepthPercent",
    "lineSize",
    "textXOff",
    "textYOff",
    "textWidth",
    "textHeight",
    "fillXOff",
    "fillYOff",
    "fillDelaySecs",
    "fillEmptyU",
    "fillEmptyV",
    "radioGroup",
    "itemIndex",
    "scoreValue",
};

// Braces reach the builder as keys without values, so without this check they would be tried as
// type words.
bool IsBrace(const std::string& key) {
    return key == "{" || key == "}";
}

// Element types are tried before menus; a window that is neither is named "window" in diagnostics.
std::string TypeNameOf(const hxCWindow* window) {
    if (auto* element = dynamic_cast<const hxIWindowElement*>(window))
        return element->GetTypeName();
    if (auto* menu = dynamic_cast<const hxIHOGMenu*>(window))
        return menu->GetTypeName();
    return "window";
}

} // namespace

hxCLayoutBuilder::hxCLayoutBuilder(const hxCLayoutTokeniser& tokeniser, int topLayer)
    : tokeniser(tokeniser), topLayer(topLayer) {}

// Only the read position is reset, so a second Build reads the tokens from the start again, but a
// nesting or leading "#" report already made is not repeated.
hxCWindow* hxCLayoutBuilder::Build(bool modal) {
    position = 0;
    return BuildWindow(nullptr, modal, 0);
}

// Menus are tried before elements, so a type name whose hash both factories accept becomes a menu.
// An element takes its parent through its constructor. The result is null when neither factory is
// registered or neither knows the hash.
hxCWindow* hxCLayoutBuilder::CreateFromTypeWord(const hxSLayoutToken& token, hxCWindow* parent, bool modal) {
    uint32_t hash = hxIWindowElement::HashTypeName(token.key);
    if (hxCHOGMenuFactory* menus = hxGetMenuFactory()) {
        if (hxIHOGMenu* menu = menus->CreateMenu(hash)) {
            // A menu is made without a parent; one nested in a block still belongs to that block's window.
            if (parent != nullptr)
                parent->AddChild(menu);
            return menu;
        }
    }
    if (hxCWindowElementFactory* elements = hxGetElementFactory()) {
        if (hxIWindowElement* element = elements->CreateElement(hash, parent, modal))
            return element;
    }
    return nullptr;
}

hxCWindow* hxCLayoutBuilder::BuildWindow(hxCWindow* parent, bool modal, int depth) {
    const auto& tokens = tokeniser.GetTokens();

    // 1. The first type word that creates a window.
    hxCWindow* window = nullptr;
    const hxSLayoutToken* typeToken = nullptr;
    // Valued entries and braces met before the type word are passed over silently; unknown bare
    // words are reported and skipped, and the scan goes on.
    while (position < tokens.size() && window == nullptr) {
        const hxSLayoutToken& token = tokens[position++];
        if (token.HasValue() || IsBrace(token.key))
            continue;
        window = CreateFromTypeWord(token, parent, modal);
        if (window != nullptr)
            typeToken = &token;
        else
            ReportUnknownWord(token);
    }
    if (window == nullptr)
        return nullptr;

    // 2, 3. Modal flag and layer.
    window->SetModal(modal);
    // Children start on their parent's layer. The top window starts one above the highest layer in
    // use, for example topLayer 5 gives 6.
    window->SetLayer(parent != nullptr ? parent->GetLayer() : topLayer + 1);

    // 4. The block.
    hxCAttributeSet attributes;
    bool layerApplied = false;
    while (position < tokens.size()) {
        const hxSLayoutToken& token = tokens[position];
        if (token.key == "{") {
            ++position;
        } else if (token.key == "}") {
            ++position;
            break;
        } else if (!token.HasValue()) {
            // The top window's "layer" is applied before its first child is built, so children
            // built later start on it; a "layer" written after the first child is not applied
            // here.
            if (parent == nullptr && !layerApplied)
                ApplyLayer(window, attributes, layerApplied);
            // Only the over-deep type word is skipped, and the limit is reported once per builder.
            if (depth + 1 >= kMaxNesting) {
                if (!nestingReported)
                    hxReport("Layout %s: elements nest deeper than %d levels; the deeper ones are skipped\n",
                             tokeniser.Where(token).c_str(), kMaxNesting);
                nestingReported = true;
                ++position;
                continue;
            }
            // The child's own BuildWindow consumes its type word, so the position is not advanced
            // here.
            BuildWindow(window, false, depth + 1);
        } else if (token.key == kStyleUse) {
            ++position;
            // Styles come from the tokeniser, so one defined in any included file can be used.
            auto style = tokeniser.GetStyles().find(token.StoredValue());
            if (style != tokeniser.GetStyles().end())
                attributes.Merge(style->second);
            else
                hxReport("Layout %s: styleUse \"%s\" names no style defined in this layout or its includes\n",
                         tokeniser.Where(token).c_str(), token.StoredValue().c_str());
        } else {
            ++position;
            // StoredValue turns the empty-value marker into the empty string.
            attributes.Set(token.key, token.StoredValue());
        }
    }

    // 5. A top-level layer given after the last child.
    if (parent == nullptr && !layerApplied)
        ApplyLayer(window, attributes, layerApplied);

    // 6. The window reads its attributes.
    CheckValues(window, *typeToken, attributes);
    // typeToken is set whenever window is, so this dereference follows a successful step 1.
    window->ReadAttributes(attributes);
    return window;
}

// The tokeniser treats "#" as a comment only after a blank, so a "#" at byte 0 of a file turns
// that line into words.
void hxCLayoutBuilder::ReportUnknownWord(const hxSLayoutToken& token) {
    // A "#" at the very first byte of a file is not a comment: its line is read as words. Say so once
    // instead of naming each word of the line.
    if (token.line == 1 && !token.key.empty() && token.key[0] == '#' && token.file != leadingHashFile) {
        leadingHashFile = token.file;
        hxReport("Layout %s: the file starts with \"#\", which only starts a comment after a blank; the "
                 "words of this line are skipped\n",
                 tokeniser.Where(token).c_str());
        return;
    }
    if (token.line == 1 && token.file == leadingHashFile)
        return;
    hxReport("Layout %s: \"%s\" names no registered menu or element type; skipped\n",
             tokeniser.Where(token).c_str(), token.key.c_str());
}

void hxCLayoutBuilder::ApplyLayer(hxCWindow* window, const hxCAttributeSet& attributes, bool& applied) {
    // A written layer of 999 equals kNoLayer, so it leaves the layer unchanged, exactly as if no
    // layer were given.
    int layer = attributes.GetInt("layer", kNoLayer);
    if (layer != kNoLayer)
        window->SetLayer(layer);
    applied = true;
}

// Reports only: the attribute set is not changed, so the window still reads the bad text itself.
void hxCLayoutBuilder::CheckValues(const hxCWindow* window, const hxSLayoutToken& typeToken,
                                   const hxCAttributeSet& attributes) const {
    for (const char* key : kIntegerKeys) {
        if (!attributes.Has(key))
            continue;
        std::string value = attributes.GetString(key);
        bool isNumber = false;
        // Only the isNumber flag matters here; the converted value is discarded.
        hxCAttributeSet::ToInt(value, &isNumber);
        if (!isNumber)
            hxReport("Layout %s: %s \"%s\": %s \"%s\" is not a number; 0 is used\n",
                     tokeniser.Where(typeToken).c_str(), TypeNameOf(window).c_str(),
                     attributes.GetString("name").c_str(), key, value.c_str());
    }
    std::string shortcut = attributes.GetString("shortcutKey");
    // The shortcut text is checked on every window type, not only buttons.
    if (!shortcut.empty() && !hxCButton::IsShortcutKeyText(shortcut))
        hxReport("Layout %s: %s \"%s\": shortcutKey \"%s\" must be one character or Escape, Return, PageUp "
                 "or PageDown; ignored\n",
                 tokeniser.Where(typeToken).c_str(), TypeNameOf(window).c_str(),
                 attributes.GetString("name").c_str(), shortcut.c_str());
}
