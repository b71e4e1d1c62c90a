/*
 * Shows one text sprite for a window element. ReadAttributes takes the box size, then builds the
 * sprite from the layout's key, font, size and justification; the scene and position overrides
 * keep the sprite with the window, and the setters change what it shows. shownText keeps the last
 * text given, so GetText still answers without a sprite, and FitTextToBox shrinks the point size
 * until the text fits.
 */
#include "gui/hxCTextBox.h"

#include <cstdint>

#include "core/hxCAttributeSet.h"
#include "gui/hxGuiServices.h"
#include "platform/hxITextSprite.h"

const char* const hxCTextBox::kTypeName = "TextBox";

hxCTextBox::hxCTextBox(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

// hxCWindow's destructor cannot reach this sprite, so it leaves the scene here.
hxCTextBox::~hxCTextBox() {
    if (textSprite)
        textSprite->RemoveFromScene();
    textSprite.reset();
}

uint32_t hxCTextBox::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCTextBox::RemoveFromScene() {
    if (textSprite)
        textSprite->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCTextBox::AddToScene() {
    // The text goes in after the window's backing and children.
    hxCWindow::AddToScene();
    if (textSprite)
        textSprite->AddToGuiScene();
}

void hxCTextBox::SyncSprites() {
    if (textSprite)
        textSprite->SetPosition({x, y});
}

void hxCTextBox::MoveTo(const hxSPoint& point) {
    if (textSprite)
        textSprite->SetPosition(point);
    hxCWindow::MoveTo(point);
}

void hxCTextBox::SetPosition(const hxSPoint& point) {
    if (textSprite)
        textSprite->SetPosition(point);
    hxCWindow::SetPosition(point);
}

void hxCTextBox::ReadAttributes(const hxCAttributeSet& attributes) {
    // The size is read before the sprite is made because the sprite's box takes it; a non-zero
    // width then makes the base skip its own size read.
    width = attributes.GetCoordinate("width", 0);
    height = attributes.GetCoordinate("height", 0);
    int justification = hxGuiJustificationFromText(attributes.GetString("textHFormatting"));
    // The sprite starts at the old x, y; the base's SetPosition call, dispatched to this class,
    // then moves it to xPos, yPos.
    CreateTextSprite(attributes.GetString("text"), layer, attributes.GetInt("lineSize", 0),
                     attributes.GetString("font"), justification);
    hxCWindow::ReadAttributes(attributes);
}

void hxCTextBox::CreateTextSprite(const std::string& key, int textLayer, int size, const std::string& font,
                                  int justification) {
    textKey = key;
    // This also overwrites the window's own layer.
    layer = textLayer;
    lineSize = size;
    // An old sprite leaves the scene before it is replaced.
    if (textSprite)
        textSprite->RemoveFromScene();
    hxSGuiTextDescription description;
    description.fontFile = font;
    description.lineSize = size;
    description.text = key.empty() ? std::string() : hxGuiLocalise(key);
    description.boxWidth = static_cast<uint16_t>(width);
    description.boxHeight = static_cast<uint16_t>(height);
    description.justification = justification;
    description.layer = textLayer;
    description.position = {x, y};
    // The localised text is kept, not the key.
    shownText = description.text;
    textSprite = hxGuiCreateText(description);
}

void hxCTextBox::SetTextKey(const std::string& key) {
    SetRawText(hxGuiLocalise(key));
}

void hxCTextBox::SetRawText(const std::string& text) {
    shownText = text;
    if (textSprite)
        textSprite->SetText(text);
}

std::string hxCTextBox::GetText() const {
    return textSprite ? textSprite->GetText() : shownText;
}

void hxCTextBox::FitTextToBox(int minimumSize) {
    // There is nothing to fit without a sprite, a layout size or a box.
    if (!textSprite || lineSize <= 0 || width <= 0 || height <= 0)
        return;
    // Each call starts again from the layout size, so a text that shrank earlier can grow back.
    // Example: line size 30 and minimum 20 try 30, 29 and so on, stopping at the first size that
    // fits or at 20 even if it still overflows.
    int size = lineSize;
    textSprite->SetPointSize(size);
    while (size > minimumSize &&
           (textSprite->GetTextHeight() > height || textSprite->GetTextWidth() > width)) {
        --size;
        textSprite->SetPointSize(size);
    }
}

void hxCTextBox::SetTextColour(const std::shared_ptr<hxIColour>& colour) {
    if (textSprite)
        textSprite->SetColour(colour);
}

void hxCTextBox::SetShown(bool show) {
    // The flag is kept even without a sprite, and the backing follows it.
    shown = show;
    if (textSprite)
        textSprite->SetVisible(show);
    SetBackingVisible(show);
}
