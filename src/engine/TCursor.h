#pragma once
// The operating system's mouse pointer: its picture (a colour cursor made from a texture, with a hot spot)
// and whether it is shown. Pictures are made once per texture and hot spot and released when the engine
// stops.

#include <memory>

#include "engine/TTexture.h"

namespace RT50 {

// Shows picture as the system pointer, its hot spot (hotX, hotY) pixels from the picture's top-left corner.
// False (the pointer unchanged) for an empty picture or when the system cannot make the cursor.
bool SetHardwareCursor(const std::shared_ptr<TTexture>& picture, int hotX, int hotY);
// Shows or hides the system pointer over the window.
void ShowSystemPointer(bool shown);

} // namespace RT50
