#pragma once
// The pointer a game pad or the keyboard moves, for players without a mouse: the pad's left stick, its
// d-pad or the arrow keys move it (faster the longer they are held), and when it comes to rest it glides
// onto something clickable within a few pixels; A or Enter presses the left button where it is and
// releases it when let go, so that dragging works too. A mouse moving takes the pointer along.
//
// Keys reach it through the key input handler after every other listener (it is made first), so a text
// field's typing and the buttons' own shortcut keys go first: Enter typed into a name field confirms the
// name and clicks nothing.

#include <array>
#include <functional>

#include "gui/hxIKeyListener.h"
#include "platform/hxIPlatform.h"

class hxCPadPointer : public hxIKeyListener {
  public:
    // Pointer events in screen coordinates: kinds 1 (left down), 3 (left up) and 4 (moved), as the input
    // callback's.
    using PointerSink = std::function<void(int kind, const hxSPoint& point)>;
    // True when a click at the point would do something (a button, an item, a door).
    using ClickableTest = std::function<bool(const hxSPoint& point)>;

    hxCPadPointer(PointerSink sink, ClickableTest clickable, int screenWidth, int screenHeight);

    // raw input, from the input callback as it arrives
    // A pad's left stick: axes from -32768 to 32767.
    void OnStick(int x, int y);
    // A key let go (the arrow keys, Enter and a pad's A arrive as keys).
    void OnKeyUp(int key);
    // The mouse moved the pointer: the pad goes on from there, and nothing is snapped to.
    void OnPointerMoved(const hxSPoint& point);

    // keys, from the key input handler: the arrow keys and Enter
    bool OnKeyDown(int key) override;

    // Once per update, after the keys are dispatched: moves, snaps, and lets the button go.
    void Update(int elapsedMs);

    hxSPoint GetPosition() const;
    bool IsPressed() const { return pressed; }

    // A stick deflection below this (of 32767) is no movement.
    static constexpr int kStickDeadZone = 8000;
    // Speed in screen pixels per second at the start of a movement and after kAccelerationMs of it.
    static constexpr float kStartSpeed = 240.0f;
    static constexpr float kTopSpeed = 1100.0f;
    static constexpr int kAccelerationMs = 700;
    // A tap of an arrow key moves the pointer this many pixels at once.
    static constexpr int kNudgePixels = 4;
    // At rest, something clickable this close (screen pixels) draws the pointer onto it, at this speed.
    static constexpr int kSnapRadius = 10;
    static constexpr float kSnapSpeed = 300.0f;

  private:
    enum Direction { kLeft, kUp, kRight, kDown, kDirections };
    // The direction of movement from the keys and the stick, at most 1 long.
    void GetDirection(float& dx, float& dy) const;
    void MoveTo(float x, float y);
    // The nearest clickable point within kSnapRadius, nearest first; false when the pointer is on one or
    // none is near.
    bool FindSnapTarget(float& x, float& y) const;

    PointerSink sink;
    ClickableTest clickable;
    int width; // screen size in pixels: the pointer stays on it
    int height;
    float x; // position, screen pixels
    float y;
    std::array<bool, kDirections> held{};  // arrow keys and d-pad held
    std::array<bool, kDirections> letGo{}; // released since the last update
    int stickX = 0;                        // the stick's axes
    int stickY = 0;
    int movingMs = 0;          // how long the pointer has been moving without a stop
    bool pressed = false;      // the left button is down through A or Enter
    bool releaseAsked = false; // A or Enter was let go since the last update
    bool snapLooked = true;    // the snap target of this rest has been looked for
    bool snapping = false;     // gliding onto snapTargetX, snapTargetY
    float snapTargetX = 0;
    float snapTargetY = 0;
};
