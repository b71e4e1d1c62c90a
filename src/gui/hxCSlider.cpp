/*
 * Draws and drives a horizontal slider. ReadAttributes loads the bar, cap and knob images and a
 * caption, Relayout places them around the slider's centre whenever it moves, and the mouse
 * handlers turn a drag on the knob into a new knob x and a value written through the bound
 * pointer. Knob and value stay tied by knobX = leftEnd + trackWidth * value, and the action runs
 * once, when the drag ends.
 */
#include "gui/hxCSlider.h"

#include <algorithm>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"
#include "platform/hxITextSprite.h"

const char* const hxCSlider::kTypeName = "Slider";

namespace {
// The label's box, before the platform scales it.
const int kLabelBoxWidth = 240;
const int kLabelBoxHeight = 40;

// Any image may be missing; these helpers then do nothing or give 0.
void RemoveSprite(const std::shared_ptr<hxISprite>& sprite) {
    if (sprite)
        sprite->RemoveFromScene();
}

void PlaceSprite(const std::shared_ptr<hxISprite>& sprite, int spriteX, int spriteY) {
    if (sprite)
        sprite->SetPosition({spriteX, spriteY});
}

// Sprite positions are centres, so a cap placed half its width beyond a track end has its inner
// edge on that end.
int HalfWidthOf(const std::shared_ptr<hxISprite>& sprite) {
    return sprite ? sprite->GetWidth() / 2 : 0;
}
} // namespace

hxCSlider::hxCSlider(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

// In the base destructor RemoveFromScene resolves to hxCWindow's version, which knows none of
// these sprites, so they are taken out here.
hxCSlider::~hxCSlider() {
    for (const auto* sprite : {&barMiddle, &barLeft, &barRight, &knob, &knobActive})
        RemoveSprite(*sprite);
    if (label)
        label->RemoveFromScene();
}

uint32_t hxCSlider::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCSlider::RemoveFromScene() {
    for (const auto* sprite : {&barMiddle, &barLeft, &barRight, &knob, &knobActive})
        RemoveSprite(*sprite);
    if (label)
        label->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCSlider::AddToScene() {
    for (const auto* sprite : {&barMiddle, &barLeft, &barRight, &knob, &knobActive}) {
        if (*sprite)
            (*sprite)->AddToGuiScene();
    }
    // The active knob goes in with the others and is then hidden, so only the idle knob shows
    // until a drag starts.
    if (knobActive)
        knobActive->SetVisible(false);
    hxCWindow::AddToScene();
    if (label)
        label->AddToGuiScene();
}

void hxCSlider::SyncSprites() {
    Relayout({x, y});
}

void hxCSlider::MoveTo(const hxSPoint& point) {
    // Relayout runs before the base stores the new point and shifts the children.
    Relayout(point);
    hxCWindow::MoveTo(point);
}

void hxCSlider::SetPosition(const hxSPoint& point) {
    Relayout(point);
    hxCWindow::SetPosition(point);
}

void hxCSlider::ReadAttributes(const hxCAttributeSet& attributes) {
    trackWidth = attributes.GetCoordinate("width", 0);
    barLeft = hxGuiCreateImage(attributes.GetString("imageBarLeft"), layer);
    barMiddle = hxGuiCreateImage(attributes.GetString("imageBarMid"), layer);
    barRight = hxGuiCreateImage(attributes.GetString("imageBarRight"), layer);
    // Knobs sit one layer above the bar so that they draw over it.
    knob = hxGuiCreateImage(attributes.GetString("imageKnob"), layer + 1);
    knobActive = hxGuiCreateImage(attributes.GetString("imageKnobActive"), layer + 1);
    // Example: a width of 200 stretches the middle bar to 200 pixels; with no width given, the
    // middle bar's own image width becomes the track.
    if (trackWidth != 0) {
        if (barMiddle)
            barMiddle->SetWidthPixels(trackWidth);
    } else if (barMiddle) {
        trackWidth = barMiddle->GetWidth();
    }
    // The window's own size follows the track, so the common keys do not read "width" again.
    width = trackWidth;
    if (barMiddle)
        height = barMiddle->GetHeight();

    hxSGuiTextDescription description;
    description.justification = hxGuiJustificationFromText(attributes.GetString("textHFormatting"));
    std::string key = attributes.GetString("text");
    // An empty key gives an empty label instead of a lookup.
    description.text = key.empty() ? std::string() : hxGuiLocalise(key);
    description.lineSize = attributes.GetInt("lineSize", 0);
    description.fontFile = attributes.GetString("font");
    labelOffsetY = attributes.GetCoordinate("textYOff", 0);
    labelOffsetX = attributes.GetCoordinate("textXOff", 0);
    int boxWidth = kLabelBoxWidth;
    int boxHeight = kLabelBoxHeight;
    // Without a platform the label box stays at 240 by 40.
    if (hxIPlatform* platform = hxGetPlatform()) {
        platform->ScaleLength(boxWidth);
        platform->ScaleLength(boxHeight);
    }
    description.boxWidth = boxWidth;
    description.boxHeight = boxHeight;
    description.layer = layer + 1;
    label = hxGuiCreateText(description);

    // The base runs last: a non-zero width skips its size read, and its SetPosition call
    // dispatches to this class, which lays everything out at xPos, yPos.
    hxCWindow::ReadAttributes(attributes);
}

void hxCSlider::Relayout(const hxSPoint& point) {
    // Example: centre x 400 and a track of 200 give leftEnd 300, and a value of 0.25 puts the knob
    // at 300 + 50 = 350.
    leftEnd = point.x - trackWidth / 2;
    knobY = point.y;
    PlaceSprite(barMiddle, point.x, point.y);
    PlaceSprite(barLeft, point.x - trackWidth / 2 - HalfWidthOf(barLeft), point.y);
    PlaceSprite(barRight, point.x + trackWidth / 2 + HalfWidthOf(barRight), point.y);
    if (label)
        label->SetPosition({point.x + labelOffsetX, point.y + labelOffsetY});
    // Without a bound value the knob keeps its last place.
    if (value != nullptr) {
        knobX = static_cast<int>(static_cast<float>(trackWidth) * *value) + leftEnd;
        ShowKnob(false);
    }
}

void hxCSlider::BindValue(float* newValue) {
    value = newValue;
    // A null pointer unbinds and leaves the knob where it is; leftEnd is 0 until the first
    // Relayout.
    if (value == nullptr)
        return;
    knobX = leftEnd + static_cast<int>(static_cast<float>(trackWidth) * *value);
    ShowKnob(false);
}

void hxCSlider::ShowKnob(bool active) {
    PlaceSprite(knob, knobX, knobY);
    PlaceSprite(knobActive, knobX, knobY);
    if (knob)
        knob->SetVisible(!active);
    if (knobActive)
        knobActive->SetVisible(active);
}

void hxCSlider::DragTo(const hxSPoint& point) {
    // The knob moves by the pointer's travel since the grab, so grabbing it off-centre does no
    // jump. Example: knob 350 grabbed at 320, pointer to 500, gives 530, clamped to 500 with
    // leftEnd 300 and track 200, value (500 - 300) / 200 = 1.0.
    knobX = std::clamp(grabKnobX + (point.x - grabPointerX), leftEnd, leftEnd + trackWidth);
    // A track of no length has only one place: its left end, value 0.
    if (value != nullptr)
        *value = trackWidth > 0 ? static_cast<float>(knobX - leftEnd) / static_cast<float>(trackWidth) : 0.0f;
}

bool hxCSlider::OnMouseDown(const hxSPoint& point) {
    // Children get the press first; only a press on the knob sprite starts a drag.
    if (OfferMouseDownToChildren(point))
        return true;
    if (!hxGuiHitTest(knob, point))
        return false;
    dragging = true;
    // These are DragTo's origin for the whole drag.
    grabPointerX = point.x;
    grabKnobX = knobX;
    ShowKnob(true);
    return true;
}

bool hxCSlider::OnMouseMove(const hxSPoint& point) {
    if (!dragging) {
        // The base offers moves to the children without taking them; a slider reports whether one did.
        for (size_t i = children.size(); i-- > 0;) {
            if (i < children.size() && children[i]->OnMouseMove(point))
                return true;
        }
        // Unlike hxCWindow::OnMouseMove, this answers false rather than the modal flag.
        return false;
    }
    DragTo(point);
    ShowKnob(true);
    return true;
}

bool hxCSlider::OnMouseUp(const hxSPoint& point) {
    if (!dragging)
        return OfferMouseUpToChildren(point);
    // The release point is applied before the action runs, so the action sees the final value.
    DragTo(point);
    ShowKnob(false);
    dragging = false;
    // The action may close the menu that owns this slider, so nothing of it is touched afterwards.
    if (action != nullptr)
        action->Invoke();
    return true;
}
