/*
 * Implements the three-image button. A mouse press or the shortcut key calls Press, which shows
 * the down image, may block GUI input and starts a countdown. While the countdown runs, Update
 * blinks the images; when it ends, Update lifts the block and runs the action. The sprites follow
 * the window's position and scene membership, and the layout's attributes give the images and the
 * shortcut key.
 */
#include "gui/hxCButton.h"

#include <cctype>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/fncButtonAction.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"

const char* const hxCButton::kTypeName = "Button";
const char* const hxCButton::kPressSound = "audio/sfx/fit.ogg";

namespace {
// Indexed by kUp, kOver and kDown, which are 0, 1 and 2.
const char* const kImageKeys[3] = {"imageUp", "imageOver", "imageDown"};
const char* const kGameLevelName = "hxCHOGGameLevel";
} // namespace

hxCButton::hxCButton(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

hxCButton::~hxCButton() {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->RemoveFromScene();
        sprite.reset();
    }
    // A button deleted in the middle of its animation must not leave the GUI blocked for ever.
    if (countdownMs > 0 && blockingInput) {
        if (hxCWindowManager* manager = hxGetWindowManager())
            manager->SetInputBlocked(false);
    }
}

uint32_t hxCButton::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCButton::RemoveFromScene() {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->RemoveFromScene();
    }
    hxCWindow::RemoveFromScene();
}

void hxCButton::AddToScene() {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->AddToGuiScene();
    }
    hxCWindow::AddToScene();
}

void hxCButton::SyncSprites() {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->SetPosition({x, y});
    }
}

void hxCButton::MoveTo(const hxSPoint& point) {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->SetPosition(point);
    }
    hxCWindow::MoveTo(point);
}

void hxCButton::SetPosition(const hxSPoint& point) {
    for (auto& sprite : stateSprites) {
        if (sprite)
            sprite->SetPosition(point);
    }
    hxCWindow::SetPosition(point);
}

void hxCButton::LoadStateImages(const hxCAttributeSet& attributes) {
    // Runs once, so a second ReadAttributes keeps the sprites already made.
    if (imagesLoaded)
        return;
    imagesLoaded = true;
    for (int i = 0; i < 3; ++i) {
        imageNames[i] = attributes.GetString(kImageKeys[i]);
        stateSprites[i] = hxGuiCreateImage(imageNames[i], layer);
        hasImage[i] = stateSprites[i] != nullptr;
        if (stateSprites[i])
            stateSprites[i]->SetPosition({x, y});
    }
    // The up image gives the size only when the layout set no width.
    if (stateSprites[kUp] && width == 0) {
        width = stateSprites[kUp]->GetWidth();
        height = stateSprites[kUp]->GetHeight();
    }
}

namespace {
// Keys a layout names in "shortcutKey" by word, with their key codes.
struct NamedKey {
    const char* name;
    uint8_t key;
};
constexpr NamedKey kNamedKeys[] = {{"Return", 13}, {"PageUp", 0x21}, {"PageDown", 0x22}};
constexpr const char* kEscapeName = "Escape";
} // namespace

bool hxCButton::IsShortcutKeyText(const std::string& text) {
    if (text.size() == 1 || text == kEscapeName)
        return true;
    for (const NamedKey& named : kNamedKeys)
        if (text == named.name)
            return true;
    return false;
}

void hxCButton::ReadAttributes(const hxCAttributeSet& attributes) {
    LoadStateImages(attributes);
    std::string shortcut = attributes.GetString("shortcutKey");
    // Letter keys arrive as upper-case codes, so a lower-case letter stands for its key.
    if (shortcut.size() == 1)
        shortcutKey = static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(shortcut[0])));
    // A named key is mapped to its code, for example Return to 13; with an empty or unknown value,
    // shortcutKey keeps what it had.
    for (const NamedKey& named : kNamedKeys)
        if (shortcut == named.name)
            shortcutKey = named.key;
    // Kept apart from the key letter a label may give ("&Done"): the button takes both.
    takesEscape = shortcut == kEscapeName;
    hxCWindow::ReadAttributes(attributes);
    SetVisualState(kUp);
}

void hxCButton::SetVisualState(int state) {
    // With toggle look, the up and over images swap roles and a selected toggle always shows up;
    // down is left as it is.
    if (toggleLook) {
        if (selectedLook)
            state = kUp;
        else if (state == kUp)
            state = kOver;
        else if (state == kOver)
            state = kUp;
    }
    for (int i = 0; i < 3; ++i) {
        if (hasImage[i] && stateSprites[i])
            stateSprites[i]->SetVisible(i == state && enabled);
    }
}

bool hxCButton::HitTest(const hxSPoint& point) {
    for (int i = 0; i < 3; ++i) {
        if (!hasImage[i] || !stateSprites[i])
            continue;
        bool wasVisible = stateSprites[i]->IsVisible();
        stateSprites[i]->SetVisible(true);
        bool hit = hxGuiHitTest(stateSprites[i], point);
        // The earlier visibility is restored, so testing leaves the look unchanged; the loop
        // returns after the first loaded image.
        stateSprites[i]->SetVisible(wasVisible);
        return hit;
    }
    return false;
}

bool hxCButton::OnMouseDown(const hxSPoint& point) {
    // A button without an up image cannot be pressed by mouse.
    if (!enabled || !hasImage[kUp])
        return false;
    if (OfferMouseDownToChildren(point))
        return true;
    if (!HitTest(point))
        return false;
    pressed = true;
    SetVisualState(kOver);
    return true;
}

bool hxCButton::OnMouseMove(const hxSPoint& point) {
    // On a platform with hover, the over image follows the pointer even before a press; the move
    // is always passed on and never consumed.
    if (pressed || hxGetPlatform()->HasPointerHover())
        SetVisualState(HitTest(point) ? kOver : kUp);
    OfferMouseMoveToChildren(point);
    return false;
}

bool hxCButton::OnMouseUp(const hxSPoint& point) {
    if (!pressed)
        return OfferMouseUpToChildren(point);
    // Released off the button, the press is cancelled and the action does not run.
    if (HitTest(point))
        Press();
    else
        SetVisualState(kUp);
    pressed = false;
    return true;
}

void hxCButton::Press() {
    SetVisualState(kDown);
    // Stored so that Update and the destructor lift only a block this press set.
    blockingInput = BlocksInputWhilePressed();
    if (hxCWindowManager* manager = hxGetWindowManager(); manager != nullptr && blockingInput)
        manager->SetInputBlocked(true);
    countdownMs = pressDurationMs;
    // A duration of 1, as the splash screens set, plays no sound and runs the action on the next
    // update with any elapsed time of at least 1 ms.
    if (pressDurationMs >= 2)
        hxGuiPlaySound(kPressSound);
}

void hxCButton::InvokeAction() {
    if (action != nullptr)
        action->Invoke();
}

void hxCButton::Update(int elapsedMs) {
    if (countdownMs > 0) {
        countdownMs -= elapsedMs;
        if (countdownMs > 0) {
            // Bit 0x80 flips every 128 ms: with 200 ms left the down image shows, and 100 ms later
            // the over image shows.
            SetVisualState((countdownMs & 0x80) != 0 ? kDown : kOver);
        } else {
            countdownMs = 0;
            // The block is lifted before the action runs, so the action runs with input unblocked.
            if (hxCWindowManager* manager = hxGetWindowManager(); manager != nullptr && blockingInput)
                manager->SetInputBlocked(false);
            blockingInput = false;
            SetVisualState(kUp);
            // The action runs inside the GUI update, so a window it closes is only marked for the sweep and
            // this button is still alive for the children's update below.
            InvokeAction();
        }
    }
    hxCWindow::Update(elapsedMs);
}

bool hxCButton::MayTakeShortcut() {
    hxCWindowManager* manager = hxGetWindowManager();
    if (manager == nullptr)
        return false;
    hxCWindow* inputWindow = manager->GetInputWindow();
    if (inputWindow == nullptr)
        return false;
    // The root and the game level qualify by identity and by name; any other input window must be
    // this button or one of its ancestors.
    return inputWindow == manager->GetRootWindow() || inputWindow->GetName() == kGameLevelName ||
           IsWithin(inputWindow);
}

bool hxCButton::OnKeyDown(int key) {
    const bool escape = takesEscape && (key == kEscapeKey || key == kBackKey);
    // A button already animating ignores the key, so a held key does not restart the countdown.
    if (!enabled || ((shortcutKey == 0 || key != shortcutKey) && !escape) || countdownMs > 0)
        return false;
    if (!MayTakeShortcut())
        return false;
    Press();
    return true;
}

void hxCButton::SetEnabled(bool on) {
    enabled = on;
    // Re-enabling shows the up image even if the pointer is over the button.
    SetVisualState(on ? kUp : kNone);
}
