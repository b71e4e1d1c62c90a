/*
 * Turns the stick, the arrow keys and Enter into pointer events sent through the sink. The key and
 * stick handlers only record state (held and let-go keys, stick axes, the press); Update, once per
 * update, combines that state into a direction, moves the pointer with acceleration, glides it
 * onto a nearby clickable point when it rests, then clears the keys that were let go and sends any
 * pending release. Every position change goes through MoveTo, which keeps the pointer on the
 * screen and sends a move event only when the rounded pixel changes.
 */
#include "app/hxCPadPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/TEngine.h"

namespace {
struct DirectionKey {
    int key;
    int direction; // index into the held keys: left, up, right, down
};
constexpr DirectionKey kDirectionKeys[] = {
    {RT50::kKeyLeft, 0}, {RT50::kKeyUp, 1}, {RT50::kKeyRight, 2}, {RT50::kKeyDown, 3}};
// Unit steps in the order of the Direction enum; y grows downward, so up is {0, -1}.
constexpr int kStep[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

int DirectionOf(int key) {
    for (const DirectionKey& entry : kDirectionKeys)
        if (entry.key == key)
            return entry.direction;
    return -1;
}

// A stick axis as -1 to 1 beyond the dead zone, 0 inside it.
float StickAxis(int value) {
    // Example: 20000 gives 12000 outside the dead zone over a range of 24767, about 0.48; -5000
    // gives 0; -32768 overshoots the range and std::min holds it at -1.
    const float outside = static_cast<float>(std::abs(value) - hxCPadPointer::kStickDeadZone);
    if (outside <= 0)
        return 0.0f;
    const float range = 32767.0f - hxCPadPointer::kStickDeadZone;
    return std::copysign(std::min(1.0f, outside / range), static_cast<float>(value));
}
} // namespace

hxCPadPointer::hxCPadPointer(PointerSink sinkIn, ClickableTest clickableIn, int screenWidth, int screenHeight)
    : sink(std::move(sinkIn)), clickable(std::move(clickableIn)), width(screenWidth), height(screenHeight),
      x(static_cast<float>(screenWidth / 2)), y(static_cast<float>(screenHeight / 2)) {}

void hxCPadPointer::OnStick(int axisX, int axisY) {
    stickX = axisX;
    stickY = axisY;
}

// The key stays held until the next Update, so a direction pressed and let go between two updates
// still moves the pointer for one update.
void hxCPadPointer::OnKeyUp(int key) {
    const int direction = DirectionOf(key);
    if (direction >= 0)
        letGo[direction] = true;
    else if (key == RT50::kKeyReturn)
        releaseAsked = true;
}

void hxCPadPointer::OnPointerMoved(const hxSPoint& point) {
    x = static_cast<float>(point.x);
    y = static_cast<float>(point.y);
    // Marking the snap as looked for stops a glide away from where the mouse put the pointer.
    snapping = false;
    snapLooked = true;
}

bool hxCPadPointer::OnKeyDown(int key) {
    const int direction = DirectionOf(key);
    if (direction >= 0) {
        // A key repeat while held moves nothing extra; a fresh press nudges, so that a tap moves too.
        if (!held[direction])
            MoveTo(x + kStep[direction][0] * kNudgePixels, y + kStep[direction][1] * kNudgePixels);
        held[direction] = true;
        letGo[direction] = false;
        return true;
    }
    if (key == RT50::kKeyReturn) {
        // A release that came in before this press was handed out (a quick tap) ends it in this update.
        if (!pressed) {
            // The down event goes out at once at the current position; a repeated Enter press
            // while pressed sends nothing more.
            pressed = true;
            sink(1, GetPosition());
        }
        return true;
    }
    // Any other key is left unhandled.
    return false;
}

void hxCPadPointer::GetDirection(float& dx, float& dy) const {
    dx = StickAxis(stickX);
    dy = StickAxis(stickY);
    // Keys add to the stick: right held with the stick fully left gives dx 0, while right and down
    // give (1, 1), which is scaled to about (0.71, 0.71) so diagonals are no faster.
    for (int direction = 0; direction < kDirections; ++direction)
        if (held[direction]) {
            dx += static_cast<float>(kStep[direction][0]);
            dy += static_cast<float>(kStep[direction][1]);
        }
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 1.0f) {
        dx /= length;
        dy /= length;
    }
}

void hxCPadPointer::Update(int elapsedMs) {
    float dx = 0;
    float dy = 0;
    GetDirection(dx, dy);
    const float seconds = static_cast<float>(elapsedMs) / 1000.0f;
    if (dx != 0 || dy != 0) {
        // Speed grows linearly up to kTopSpeed: after 350 ms it is 240 + 860 × 0.5 = 670 px/s,
        // about 10.7 pixels in a 16 ms update.
        movingMs = std::min(movingMs + elapsedMs, kAccelerationMs);
        const float speed =
            kStartSpeed + (kTopSpeed - kStartSpeed) * static_cast<float>(movingMs) / kAccelerationMs;
        MoveTo(x + dx * speed * seconds, y + dy * speed * seconds);
        // Moving cancels a glide and makes the next rest look for a target again.
        snapLooked = false;
        snapping = false;
    } else {
        movingMs = 0;
        // The search runs once per rest, even when it finds nothing, so it is not repeated on
        // every update.
        if (!snapLooked) {
            snapLooked = true;
            snapping = FindSnapTarget(snapTargetX, snapTargetY);
        }
        if (snapping) {
            const float toX = snapTargetX - x;
            const float toY = snapTargetY - y;
            const float distance = std::sqrt(toX * toX + toY * toY);
            const float step = kSnapSpeed * seconds;
            // The last step lands exactly on the target instead of overshooting; at 300 px/s and
            // 16 ms a step is 4.8 pixels.
            if (distance <= step) {
                MoveTo(snapTargetX, snapTargetY);
                snapping = false;
            } else {
                MoveTo(x + toX / distance * step, y + toY / distance * step);
            }
        }
    }
    // Let-go keys are cleared only after the movement, so they still moved the pointer in this
    // update.
    for (int direction = 0; direction < kDirections; ++direction)
        if (letGo[direction])
            held[direction] = letGo[direction] = false;
    // A release is sent only after a sent press; releaseAsked is cleared either way.
    if (releaseAsked && pressed) {
        pressed = false;
        sink(3, GetPosition());
    }
    releaseAsked = false;
}

hxSPoint hxCPadPointer::GetPosition() const {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

void hxCPadPointer::MoveTo(float newX, float newY) {
    const hxSPoint before = GetPosition();
    x = std::clamp(newX, 0.0f, static_cast<float>(width - 1));
    y = std::clamp(newY, 0.0f, static_cast<float>(height - 1));
    const hxSPoint after = GetPosition();
    if (after.x != before.x || after.y != before.y)
        sink(4, after);
}

bool hxCPadPointer::FindSnapTarget(float& targetX, float& targetY) const {
    if (!clickable)
        return false;
    const hxSPoint here = GetPosition();
    if (clickable(here))
        return false;
    // Rings of growing radius, each probed at sixteen points: the nearest clickable point wins.
    constexpr int kProbesPerRing = 16;
    // Five rings, of radius 2 to 10, are tried from the smallest; within a ring the first hit
    // wins, starting to the right and turning clockwise on screen, because y grows downward.
    for (int radius = 2; radius <= kSnapRadius; radius += 2)
        for (int probe = 0; probe < kProbesPerRing; ++probe) {
            const double angle = 2.0 * 3.14159265358979 * probe / kProbesPerRing;
            const hxSPoint point{here.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                                 here.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
            // Probes off the screen are skipped.
            if (point.x < 0 || point.y < 0 || point.x >= width || point.y >= height || !clickable(point))
                continue;
            targetX = static_cast<float>(point.x);
            targetY = static_cast<float>(point.y);
            return true;
        }
    return false;
}
