#pragma once
// Game pads through SDL's game-controller interface: every pad SDL knows a mapping for is opened when it is
// plugged in (or present at start) and closed when it is pulled out, so common pads work without set-up.
// A pad reaches the application as the keyboard does, through key events of the codes below, and its left
// stick through kEventPadStick events; the application moves its pointer with both.
//
// Buttons (SDL's names for the positions of an Xbox-style pad):
//   d-pad -> the arrow keys     a -> kKeyReturn          b -> kKeyBack
//   x -> 'H'                    y -> 'J'                 back -> 'M'             start -> kKeyEscape
//   leftshoulder -> kKeyPageUp  rightshoulder -> kKeyPageDown
// A pad's key events come without a typed character, so a text field never takes them as typing.

#include <string>
#include <vector>

#include "engine/TEngine.h"

union SDL_Event;

namespace RT50 {

// The number of pads open now.
int GetGamepadCount();

// Input scripts drive a virtual pad through SDL (SDL_JoystickAttachVirtual), so that a scripted run sees
// exactly what a plugged-in pad gives: hot-plug, button and stick events. Script event kinds:
enum TPadScriptKind : int {
    kScriptPadAttach = 100,     // plugs in a virtual pad
    kScriptPadDetach = 101,     // pulls it out
    kScriptPadButtonDown = 102, // value: button number (SDL's order, kPadButtonNames)
    kScriptPadButtonUp = 103,
    kScriptPadStick = 104, // x, y: the left stick's axes, -32768 to 32767
};
bool IsPadScriptKind(int kind);
// SDL's button names in button-number order ("a", "b", ... "dpright").
const std::vector<std::string>& GetPadButtonNames();
// The button's number for its name, or -1.
int FindPadButton(const std::string& name);

namespace Internal {
// Starts SDL's game-controller subsystem and opens the pads present; StopGamepads closes them.
void StartGamepads();
void StopGamepads();
// Turns a pad's SDL event into the engine's events; false when the event is not a pad's.
bool MapGamepadEvent(const SDL_Event& event, std::vector<TEvent>& out);
// Applies a scripted pad action to the virtual pad; SDL delivers its events at the next poll.
void ApplyPadScriptEvent(const TEvent& event);
} // namespace Internal

} // namespace RT50
