/*
 * Keeps the switch and its handler in one function-local static, so every call shares them.
 * Setting the switch calls the handler, and installing a handler calls it at once with the stored
 * value.
 */
#include "platform/hxCCursorSwitch.h"

#include <utility>

hxCCursorSwitch::State& hxCCursorSwitch::GetState() {
    static State state;
    return state;
}

void hxCCursorSwitch::SetCustomCursor(bool on) {
    State& state = GetState();
    state.customCursor = on;
    if (state.handler)
        state.handler(on);
}

bool hxCCursorSwitch::IsCustomCursor() {
    return GetState().customCursor;
}

void hxCCursorSwitch::SetHandler(Handler handler) {
    State& state = GetState();
    state.handler = std::move(handler);
    if (state.handler)
        state.handler(state.customCursor);
}
