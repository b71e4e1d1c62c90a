#pragma once
// A button ("Button"): three images (up, over, down), a press animation that blocks all GUI input while it
// plays, then the attached action, run in the update after the animation. A shortcut key presses it while
// it belongs to the window that owns keyboard input.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIKeyListener.h"
#include "gui/hxIWindowElement.h"

class hxISprite;

class hxCButton : public hxIWindowElement, public hxIKeyListener {
  public:
    enum VisualState { kUp = 0, kOver = 1, kDown = 2, kNone = 3 };

    hxCButton(hxCWindow* parent, bool modal);
    ~hxCButton() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void Update(int elapsedMs) override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    bool OnMouseDown(const hxSPoint& point) override;
    bool OnMouseMove(const hxSPoint& point) override;
    bool OnMouseUp(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }
    // A disabled button shows no image and takes no input.
    virtual void SetEnabled(bool on);

    // keys
    bool OnKeyDown(int key) override;

    // pressing
    // A click or the shortcut: down image, input blocked (BlocksInputWhilePressed), the animation starts,
    // the press sound plays.
    void Press();
    bool IsPressed() const { return pressed; }
    bool IsAnimating() const { return countdownMs > 0; }
    bool IsEnabled() const { return enabled; }
    // True when a click at the point would press the button (it is enabled and its picture is there).
    bool IsClickableAt(const hxSPoint& point) { return enabled && hasImage[kUp] && HitTest(point); }
    void SetPressDuration(int durationMs) { pressDurationMs = durationMs; }

    // look
    void SetVisualState(int state);
    void SetToggleLook(bool on) { toggleLook = on; }
    void SetSelectedLook(bool on) { selectedLook = on; }
    uint8_t GetShortcutKey() const { return shortcutKey; }
    void SetShortcutKey(uint8_t key) { shortcutKey = key; }
    const std::shared_ptr<hxISprite>& GetStateSprite(int state) const { return stateSprites[state]; }

    static const char* const kTypeName;
    static const char* const kPressSound;
    // True for what a layout may give as "shortcutKey": one character, or the name of a key without one.
    static bool IsShortcutKeyText(const std::string& text);
    // Escape, and a pad's B ("back"): both press a button whose layout gives it the shortcut key Escape.
    static constexpr uint8_t kEscapeKey = 27;
    static constexpr uint8_t kBackKey = 0x1C;

  protected:
    // Whether the press animation blocks all GUI input while it plays (a plain button: yes).
    virtual bool BlocksInputWhilePressed() const { return true; }
    // The first loaded image (up, over, down) tested against the point, made visible for the moment.
    bool HitTest(const hxSPoint& point);
    // Whether keyboard input may reach this element: the input window is the root, the game level, or this
    // element or one of its ancestors.
    bool MayTakeShortcut();
    // Runs the attached action, if any. Nothing of this object may be touched afterwards by the caller if
    // the action might delete it.
    void InvokeAction();
    void LoadStateImages(const hxCAttributeSet& attributes);

    bool enabled = true;                                    // false: no image, no input
    std::array<std::shared_ptr<hxISprite>, 3> stateSprites; // up, over, down
    std::array<std::string, 3> imageNames;                  // image files of the three sprites
    uint8_t shortcutKey = 0;                                // key code that presses the button
    bool takesEscape = false;                               // Escape and a pad's B press it too
    std::array<bool, 3> hasImage{};                         // the sprite of that index was loaded
    bool pressed = false;                                   // pointer went down on it and not released
    int countdownMs = 0;                                    // > 0 while the press animation runs
    int pressDurationMs = 200;                              // length of the press animation
    bool blockingInput = false;                             // this press animation blocks GUI input
    bool toggleLook = false;                                // up and over images swap roles
    bool selectedLook = false;                              // with toggle look: always the up image
    bool imagesLoaded = false;                              // the layout's images were read (once)
};
