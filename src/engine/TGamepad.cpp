/*
 * Keeps a process-wide table of open game controllers keyed by joystick instance id. StartGamepads
 * and device-added events fill the table; removal events and StopGamepads empty it.
 * MapGamepadEvent turns controller events into engine events: buttons become key down and up
 * events through kButtonKeys, and left-stick motion becomes a pad-stick event carrying both last
 * axes. A scripted virtual pad is attached, pressed and moved through SDL's virtual joystick
 * calls, so its events come back through the same mapping at a later poll. ApplyPadScriptEvent
 * does nothing until StartGamepads has succeeded.
 */
#include "engine/TGamepad.h"

#include <SDL.h>
#include <algorithm>
#include <map>

#include "engine/TEngineInternal.h"

namespace RT50 {

namespace {
// The key code of each pad button, in SDL's button order; 0: the button gives nothing.
constexpr int kButtonKeys[SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1] = {
    kKeyReturn,   // a
    kKeyBack,     // b
    'H',          // x: a hint
    'J',          // y: the journal
    'M',          // back: the map
    0,            // guide
    kKeyEscape,   // start: the pause menu
    0,            // leftstick
    0,            // rightstick
    kKeyPageUp,   // leftshoulder
    kKeyPageDown, // rightshoulder
    kKeyUp,       // dpup
    kKeyDown,     // dpdown
    kKeyLeft,     // dpleft
    kKeyRight,    // dpright
};

// An open controller and the left-stick axes last seen, so that motion on one axis can be sent
// together with the other axis's current value.
struct TPad {
    SDL_GameController* controller = nullptr;
    int stickX = 0; // last left-stick axes
    int stickY = 0;
};

// started stops a second start and a stop without a start; virtualIndex and virtualJoystick are
// set by an attach and reset together by DetachVirtualPad.
struct TPads {
    bool started = false;
    std::map<SDL_JoystickID, TPad> open; // by joystick instance id
    int virtualIndex = -1;               // device index of the scripted virtual pad, or -1
    SDL_Joystick* virtualJoystick = nullptr;
};

TPads& Pads() {
    static TPads pads;
    return pads;
}

// Takes a device index. Devices without a controller mapping are ignored, and an instance id
// already open is skipped, so the start-up scan and a device-added event for the same pad open it
// only once.
void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Pads().open.count(id) != 0)
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Internal::Report(std::string("gamepad: cannot open a pad: ") + SDL_GetError());
        return;
    }
    // operator[] creates the entry with both stick axes at zero.
    Pads().open[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Internal::Report(std::string("gamepad: ") + (name != nullptr ? name : "a pad") + " plugged in");
}

// Takes an instance id, not a device index; an id that is not in the table is ignored.
void ClosePad(SDL_JoystickID id, std::vector<TEvent>& out) {
    auto found = Pads().open.find(id);
    if (found == Pads().open.end())
        return;
    // A pad pulled out while its stick was held must not leave the pointer drifting.
    if (found->second.stickX != 0 || found->second.stickY != 0)
        out.push_back({kEventPadStick, 0, 0, 0});
    SDL_GameControllerClose(found->second.controller);
    Pads().open.erase(found);
    Internal::Report("gamepad: a pad was pulled out");
}

// Closes the virtual joystick before detaching its device. When nothing is attached both checks
// fail and only the fields are reset, so a later attach can proceed.
void DetachVirtualPad() {
    TPads& pads = Pads();
    if (pads.virtualJoystick != nullptr)
        SDL_JoystickClose(pads.virtualJoystick);
    pads.virtualJoystick = nullptr;
    if (pads.virtualIndex >= 0)
        SDL_JoystickDetachVirtual(pads.virtualIndex);
    pads.virtualIndex = -1;
}
} // namespace

int GetGamepadCount() {
    return static_cast<int>(Pads().open.size());
}

bool IsPadScriptKind(int kind) {
    return kind >= kScriptPadAttach && kind <= kScriptPadStick;
}

const std::vector<std::string>& GetPadButtonNames() {
    static const std::vector<std::string> names = {"a",
                                                   "b",
                                                   "x",
                                                   "y",
                                                   "back",
                                                   "guide",
                                                   "start",
                                                   "leftstick",
                                                   "rightstick",
                                                   "leftshoulder",
                                                   "rightshoulder",
                                                   "dpup",
                                                   "dpdown",
                                                   "dpleft",
                                                   "dpright"};
    return names;
}

int FindPadButton(const std::string& name) {
    const std::vector<std::string>& names = GetPadButtonNames();
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

namespace Internal {

// If the subsystem cannot start, started stays false and a later call tries again.
void StartGamepads() {
    if (Pads().started)
        return;
    // The game window may be hidden (headless) or behind another: a pad still plays it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Report(std::string("gamepad: no game controllers: ") + SDL_GetError());
        return;
    }
    Pads().started = true;
    // The pads present now also arrive as device-added events; opening them here changes nothing then.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        OpenPad(index);
}

// Detaches the virtual pad before closing the real pads and quitting the subsystem; does nothing
// if a start never succeeded.
void StopGamepads() {
    TPads& pads = Pads();
    if (!pads.started)
        return;
    DetachVirtualPad();
    for (auto& [id, pad] : pads.open)
        SDL_GameControllerClose(pad.controller);
    pads.open.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads.started = false;
}

bool MapGamepadEvent(const SDL_Event& event, std::vector<TEvent>& out) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        OpenPad(event.cdevice.which); // a device index
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(event.cdevice.which, out); // an instance id
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // Buttons numbered past dpright, and buttons mapped to 0 such as guide, produce no event
        // but still count as handled.
        const int button = event.cbutton.button;
        const int key =
            button >= 0 && button < static_cast<int>(std::size(kButtonKeys)) ? kButtonKeys[button] : 0;
        if (key != 0)
            out.push_back({event.type == SDL_CONTROLLERBUTTONDOWN ? kEventKeyDown : kEventKeyUp, key, 0, 0});
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // Motion from a joystick that is not in the table is consumed without output.
        auto found = Pads().open.find(event.caxis.which);
        if (found == Pads().open.end())
            return true;
        TPad& pad = found->second;
        // Only the left stick is tracked; other axes are consumed silently. Each left-axis motion
        // sends both axes: an X of 12000 after a Y of -300 sends (12000, -300).
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            pad.stickX = event.caxis.value;
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            pad.stickY = event.caxis.value;
        else
            return true;
        out.push_back({kEventPadStick, 0, pad.stickX, pad.stickY});
        return true;
    }
    default:
        return false;
    }
}

// Script actions that arrive before the subsystem has started are dropped.
void ApplyPadScriptEvent(const TEvent& event) {
    TPads& pads = Pads();
    if (!pads.started)
        return;
    switch (event.kind) {
    case kScriptPadAttach:
        // A second attach while a virtual pad is attached is ignored.
        if (pads.virtualIndex >= 0)
            return;
        // The virtual device is declared a game controller with SDL's controller axes and buttons
        // up to dpright and no hats, so its buttons are numbered as in kButtonKeys.
        pads.virtualIndex =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
        if (pads.virtualIndex < 0) {
            Report(std::string("gamepad: cannot attach the scripted pad: ") + SDL_GetError());
            return;
        }
        // Opening the joystick gives the handle through which the button and stick actions set
        // values.
        pads.virtualJoystick = SDL_JoystickOpen(pads.virtualIndex);
        return;
    case kScriptPadDetach:
        DetachVirtualPad();
        return;
    case kScriptPadButtonDown:
    case kScriptPadButtonUp:
        // event.value is the script's button number. Without an attached pad, these actions are
        // dropped.
        if (pads.virtualJoystick != nullptr)
            SDL_JoystickSetVirtualButton(pads.virtualJoystick, event.value,
                                         event.kind == kScriptPadButtonDown ? SDL_PRESSED : SDL_RELEASED);
        return;
    case kScriptPadStick:
        if (pads.virtualJoystick != nullptr) {
            // The script's ints are clamped to the Sint16 range before the cast, so 40000 becomes
            // 32767 instead of wrapping.
            SDL_JoystickSetVirtualAxis(pads.virtualJoystick, SDL_CONTROLLER_AXIS_LEFTX,
                                       static_cast<Sint16>(std::clamp(event.x, -32768, 32767)));
            SDL_JoystickSetVirtualAxis(pads.virtualJoystick, SDL_CONTROLLER_AXIS_LEFTY,
                                       static_cast<Sint16>(std::clamp(event.y, -32768, 32767)));
        }
        return;
    default:
        return;
    }
}

} // namespace Internal

} // namespace RT50
