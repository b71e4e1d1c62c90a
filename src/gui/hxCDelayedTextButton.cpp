/*
 * Runs the fill bar of a button that cannot be pressed yet. ReadAttributes, or a caller's
 * ConfigureFill, sets the bar's image, delay and direction. Each Update advances elapsedMs until
 * it reaches delayMs; at that point IsFilling turns false and clicks and keys reach hxCTextButton
 * again. AdvanceFill turns the elapsed fraction into an even-pixel crop of the fill image, and
 * PlaceFill shifts the cropped sprite so the edge the bar grows from stays put. MoveTo,
 * SetPosition and SyncSprites keep the bar's centre following the button.
 */
#include "gui/hxCDelayedTextButton.h"

#include <algorithm>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxIPausable.h"
#include "platform/hxISprite.h"

const char* const hxCDelayedTextButton::kTypeName = "DelayedTextButton";
const char* const hxCDelayedTextButton::kRefusedSound = "audio/sfx/fail.ogg";

namespace {
// Window name used to find the game level whose pause state stops the bar.
const char* const kGameLevelName = "hxCHOGGameLevel";
// Players not in casual mode wait this much longer.
const double kNonCasualDelayFactor = 1.5;
} // namespace

hxCDelayedTextButton::hxCDelayedTextButton(hxCWindow* parent, bool modal) : hxCTextButton(parent, modal) {}

hxCDelayedTextButton::~hxCDelayedTextButton() {
    // Takes the bar out of the scene before this button lets go of it.
    if (fillSprite)
        fillSprite->RemoveFromScene();
    fillSprite.reset();
}

uint32_t hxCDelayedTextButton::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCDelayedTextButton::RemoveFromScene() {
    if (fillSprite)
        fillSprite->RemoveFromScene();
    hxCTextButton::RemoveFromScene();
}

void hxCDelayedTextButton::AddToScene() {
    hxCTextButton::AddToScene();
    // The bar goes in after the button's pictures, so that it is drawn in the groove over them.
    if (fillSprite)
        fillSprite->AddToGuiScene();
}

void hxCDelayedTextButton::SyncSprites() {
    PlaceFill();
    hxCTextButton::SyncSprites();
}

void hxCDelayedTextButton::MoveTo(const hxSPoint& point) {
    // The bar's centre is the button's point plus its layout offsets: point (300, 200) with
    // offsets (0, 18) puts it at (300, 218).
    fillX = point.x + fillOffsetX;
    fillY = point.y + fillOffsetY;
    PlaceFill();
    hxCTextButton::MoveTo(point);
}

void hxCDelayedTextButton::SetPosition(const hxSPoint& point) {
    fillX = point.x + fillOffsetX;
    fillY = point.y + fillOffsetY;
    PlaceFill();
    hxCTextButton::SetPosition(point);
}

void hxCDelayedTextButton::ReadAttributes(const hxCAttributeSet& attributes) {
    fillOffsetX = attributes.GetCoordinate("fillXOff", 0);
    fillOffsetY = attributes.GetCoordinate("fillYOff", 0);
    // With no image there is no fillSprite and its sizes stay 0, so the delay is still timed but
    // nothing is drawn.
    fillSprite = hxGuiCreateImage(attributes.GetString("imageFill"), layer);
    if (fillSprite) {
        fillWidth = fillSprite->GetWidth();
        fillHeight = fillSprite->GetHeight();
    }
    hxCTextButton::ReadAttributes(attributes);
    // Seconds become milliseconds in 64 bits and are cut to kMaxDelayMs before the int cast, so 30
    // becomes 30000. "startsFull" and "invertBar" count only when they are exactly "true".
    ConfigureFill(
        attributes.GetInt("fillEmptyU", 0) != 0, attributes.GetInt("fillEmptyV", 0) != 0,
        static_cast<int>(std::min<long long>(attributes.GetInt("fillDelaySecs", 0) * 1000LL, kMaxDelayMs)),
        attributes.GetString("startsFull") == "true", attributes.GetString("invertBar") == "true");
}

void hxCDelayedTextButton::ConfigureFill(bool fullWidth, bool fullHeight, int delay, bool startsFull,
                                         bool invertBar) {
    fillFullWidth = fullWidth;
    fillFullHeight = fullHeight;
    invert = invertBar;
    // A negative delay becomes 0, which leaves the button ready at once.
    delay = std::clamp(delay, 0, kMaxDelayMs);
    if (!hxGuiIsCasualMode())
        delay = static_cast<int>(delay * kNonCasualDelayFactor);
    delayMs = delay;
    // One millisecond short, so the Update(1) below does the first AdvanceFill. startsFull lands
    // on delay (ready, bar full), otherwise on 0 (empty bar), unless the game is paused just then.
    elapsedMs = startsFull ? delay - 1 : -1;
    Update(1);
}

void hxCDelayedTextButton::RestartFill() {
    // Same -1 start as ConfigureFill, so Update(1) redraws the bar empty at elapsed 0.
    elapsedMs = -1;
    Update(1);
}

bool hxCDelayedTextButton::IsGamePaused() {
    hxCWindowManager* manager = hxGetWindowManager();
    if (manager == nullptr)
        return false;
    // No window manager, or no window of that name, counts as not paused.
    auto* level = dynamic_cast<hxIPausable*>(manager->FindWindowNamed(kGameLevelName));
    return level != nullptr && level->IsPaused();
}

void hxCDelayedTextButton::AdvanceFill(int stepMs) {
    if (IsGamePaused())
        return;
    elapsedMs = std::min(elapsedMs + stepMs, delayMs);
    // A zero delay shows as a full bar. Elapsed 15000 of 45000 gives 1/3, or 2/3 when inverted.
    double fraction = delayMs > 0 ? static_cast<double>(elapsedMs) / delayMs : 1.0;
    if (invert)
        fraction = 1.0 - fraction;
    int w = static_cast<int>(fillWidth * (fillFullWidth ? 1.0 : fraction));
    int h = static_cast<int>(fillHeight * (fillFullHeight ? 1.0 : fraction));
    // Sizes are rounded down to even pixels so the halves taken in PlaceFill are whole: 61 × 0.5 =
    // 30.5 truncates to 30, and 31 would also become 30.
    shownWidth = std::max(0, w) & ~1;
    shownHeight = std::max(0, h) & ~1;
    if (fillSprite)
        fillSprite->SetSourceRect(0, invert ? 0 : fillHeight - shownHeight, shownWidth, shownHeight);
    PlaceFill();
}

void hxCDelayedTextButton::PlaceFill() {
    if (!fillSprite)
        return;
    // With positions as centres, this keeps the full image's left edge. Width 100 shown 40 at
    // centre 200 gives 170, spanning 150 to 190, where the full image spans 150 to 250.
    int placedX = fillX + shownWidth / 2 - fillWidth / 2;
    // The vertical shift keeps the full image's bottom edge for a growing bar and its top edge for
    // an inverted one.
    int placedY =
        invert ? fillY + (shownHeight / 2 - fillHeight / 2) : fillY + (fillHeight / 2 - shownHeight / 2);
    fillSprite->SetPosition({placedX, placedY});
}

void hxCDelayedTextButton::Update(int stepMs) {
    if (elapsedMs < delayMs)
        AdvanceFill(stepMs);
    hxCTextButton::Update(stepMs);
}

bool hxCDelayedTextButton::OnMouseDown(const hxSPoint& point) {
    // While filling, the click is reported unhandled and never reaches the button.
    if (IsFilling()) {
        // Refused, but not silently: the player hears that the button is not ready yet.
        if (IsEnabled() && HitTest(point))
            hxGuiPlaySound(kRefusedSound);
        return false;
    }
    return hxCTextButton::OnMouseDown(point);
}

bool hxCDelayedTextButton::OnKeyDown(int key) {
    // While filling, a shortcut key is ignored without the refusal sound.
    if (IsFilling())
        return false;
    return hxCTextButton::OnKeyDown(key);
}
