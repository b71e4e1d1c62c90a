/*
 * Implements a check box bound to a bool it does not own. A click released over it, or its
 * shortcut key, flips the value, runs the action and redraws. Four images show off and on, each
 * with and without the pointer over it, and an optional localised label sprite moves with the box
 * at a fixed offset. Until BindValue is called, clicks and keys do nothing.
 */
#include "gui/hxCCheckBox.h"

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCTextButton.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"

const char* const hxCCheckBox::kTypeName = "CheckBox";

namespace {
const char* const kImageKeys[4] = {"imageOff", "imageOffOver", "imageOn", "imageOnOver"};
const int kDefaultTextWidth = 100;
const int kDefaultTextHeight = 40;
} // namespace

hxCCheckBox::hxCCheckBox(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

hxCCheckBox::~hxCCheckBox() {
    for (auto& sprite : sprites) {
        if (sprite)
            sprite->RemoveFromScene();
        sprite.reset();
    }
    if (labelSprite)
        labelSprite->RemoveFromScene();
    labelSprite.reset();
}

uint32_t hxCCheckBox::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCCheckBox::RemoveFromScene() {
    for (auto& sprite : sprites) {
        if (sprite)
            sprite->RemoveFromScene();
    }
    if (labelSprite)
        labelSprite->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCCheckBox::AddToScene() {
    for (auto& sprite : sprites) {
        if (sprite)
            sprite->AddToGuiScene();
    }
    if (labelSprite)
        labelSprite->AddToGuiScene();
    // Visibility is set from the value as the box joins the scene.
    ShowValue(false);
    hxCWindow::AddToScene();
}

void hxCCheckBox::SyncSprites() {
    for (auto& sprite : sprites) {
        if (sprite)
            sprite->SetPosition({x, y});
    }
    if (labelSprite)
        labelSprite->SetPosition({x + labelOffsetX, y + labelOffsetY});
}

void hxCCheckBox::MoveTo(const hxSPoint& point) {
    // The base updates x and y first, and SyncSprites then reads them; SetPosition keeps the same
    // order.
    hxCWindow::MoveTo(point);
    SyncSprites();
}

void hxCCheckBox::SetPosition(const hxSPoint& point) {
    hxCWindow::SetPosition(point);
    SyncSprites();
}

void hxCCheckBox::ReadAttributes(const hxCAttributeSet& attributes) {
    for (int i = 0; i < 4; ++i)
        sprites[i] = hxGuiCreateImage(attributes.GetString(kImageKeys[i]), layer);
    // The off image gives the size only when the layout gave no width.
    if (sprites[kOff] && width == 0) {
        width = sprites[kOff]->GetWidth();
        height = sprites[kOff]->GetHeight();
    }
    labelOffsetX = attributes.GetCoordinate("textXOff", 0);
    labelOffsetY = attributes.GetCoordinate("textYOff", 0);
    std::string key = attributes.GetString("text");
    // A label is made only when "text" is given; its box defaults to 100 by 40.
    if (!key.empty()) {
        // The parsed label, not the raw localised text, becomes the sprite's text.
        labelText = hxCTextButton::ParseShortcutLabel(hxGuiLocalise(key), shortcutKey);
        hxSGuiTextDescription description;
        description.fontFile = attributes.GetString("font");
        description.lineSize = attributes.GetInt("lineSize", 0);
        description.text = labelText;
        description.boxWidth = attributes.GetCoordinate("textWidth", kDefaultTextWidth);
        description.boxHeight = attributes.GetCoordinate("textHeight", kDefaultTextHeight);
        description.justification = hxGuiJustificationFromText(attributes.GetString("textHFormatting"));
        description.layer = layer;
        labelSprite = hxGuiCreateText(description);
    }
    hxCWindow::ReadAttributes(attributes);
    // Placed again after the base has read the position.
    SyncSprites();
    ShowValue(false);
}

void hxCCheckBox::ShowValue(bool over) {
    bool on = GetValue();
    // For example, on with the pointer over gives kOnOver; if that image is missing, kOn shows,
    // and if kOn is missing too, nothing shows.
    int shown = on ? (over ? kOnOver : kOn) : (over ? kOffOver : kOff);
    // Without an over image the plain one stays.
    if (!sprites[shown])
        shown = on ? kOn : kOff;
    for (int i = 0; i < 4; ++i) {
        if (sprites[i])
            sprites[i]->SetVisible(i == shown);
    }
}

bool hxCCheckBox::HitTest(const hxSPoint& point) {
    for (auto& sprite : sprites) {
        // Only the first visible image is tested; with none visible, the box cannot be hit.
        if (sprite && sprite->IsVisible())
            return hxGuiHitTest(sprite, point);
    }
    return false;
}

void hxCCheckBox::BindValue(bool* boundValue) {
    // The caller keeps ownership of the bool, which must outlive the binding; the box redraws at
    // once.
    value = boundValue;
    ShowValue(false);
}

bool hxCCheckBox::OnMouseDown(const hxSPoint& point) {
    if (OfferMouseDownToChildren(point))
        return true;
    // Nothing to toggle until a menu binds a value.
    if (value == nullptr || !HitTest(point))
        return false;
    pressed = true;
    ShowValue(true);
    return true;
}

bool hxCCheckBox::OnMouseMove(const hxSPoint& point) {
    if (pressed) {
        // While pressed, the move is consumed and the over look follows the pointer.
        ShowValue(HitTest(point));
        return true;
    }
    // Children are offered the move from last to first, and the first one to take it ends the
    // search.
    for (size_t i = children.size(); i-- > 0;) {
        if (children[i]->OnMouseMove(point))
            return true;
    }
    return false;
}

bool hxCCheckBox::OnMouseUp(const hxSPoint& point) {
    if (pressed) {
        pressed = false;
        // Only a release over the box toggles; the children are still offered the release
        // afterwards.
        if (HitTest(point))
            Toggle();
        ShowValue(false);
    }
    return OfferMouseUpToChildren(point);
}

void hxCCheckBox::Toggle() {
    if (value == nullptr)
        return;
    *value = !*value;
    if (action != nullptr)
        action->Invoke();
    ShowValue(false);
}

bool hxCCheckBox::OnKeyDown(int key) {
    if (shortcutKey == 0 || key != shortcutKey || value == nullptr)
        return false;
    hxCWindowManager* manager = hxGetWindowManager();
    hxCWindow* inputWindow = manager != nullptr ? manager->GetInputWindow() : nullptr;
    // Unlike a button, a root or game level input window is not enough: it must be this box or one
    // of its ancestors.
    if (inputWindow == nullptr || !IsWithin(inputWindow))
        return false;
    Toggle();
    return true;
}
