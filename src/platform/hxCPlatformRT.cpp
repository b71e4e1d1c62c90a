/*
 * Gives the desktop platform: a lazily made platform object in the core registry, a random
 * generator whose state lives in the core registry, and screen-mode handling. RequestScreenMode
 * only records a request, and ApplyScreenMode sets the display mode and works out the
 * window-to-screen offset. IsWideScreenAvailable must have answered true before a wide request is
 * honoured.
 */
#include "platform/hxCPlatformRT.h"

#include "core/hxCoreRegistry.h"
#include "engine/TDisplay.h"
#include "engine/TShell.h"
#include "engine/TStringTable.h"

// The platform object is made on first use and kept in the core registry until the application's teardown.
hxIPlatform* hxGetPlatform() {
    hxCCoreRegistry& core = hxGetCore();
    // The first caller creates the object, and later calls return the same pointer.
    if (core.platform.Get() == nullptr)
        core.platform.Set(new hxCPlatformRT());
    return core.platform.Get();
}

uint32_t RandomNext() {
    // The state lives in the core registry, so every caller shares one sequence and SeedRandom
    // resets it.
    uint32_t& state = hxGetCore().randomState;
    state = state * 214013u + 2531011u;
    // The high half is folded into the low bits of the returned value, while the stored state
    // keeps the plain recurrence.
    return state ^ (state >> 16);
}

uint32_t HashSeedText(const std::string& text) {
    uint32_t hash = 0;
    for (char byte : text)
        hash = hash * 65599u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
    return hash ^ (hash >> 16);
}

int hxCPlatformRT::GetScreenWidth() {
    return wideScreenLayout ? kWideScreenWidth : kNarrowScreenWidth;
}

void hxCPlatformRT::RequestScreenMode(bool wideScreen, bool fullScreen) {
    requestedWideScreen = wideScreen;
    requestedFullScreen = fullScreen;
    // Nothing changes on screen until ApplyScreenMode runs.
    requestPending = true;
}

hxSPoint& hxCPlatformRT::WindowToScreen(hxSPoint& point) {
    point.x += offsetX;
    point.y += offsetY;
    return point;
}

bool hxCPlatformRT::IsWideScreenAvailable() {
    // The answer is worked out once and then cached; with a narrow layout it is always false.
    if (!capabilityChecked) {
        capabilityChecked = true;
        wideScreenCapable = false;
        if (wideScreenLayout) {
            for (const RT50::TDisplayMode& mode : RT50::GetDisplayModes()) {
                // A mode qualifies with at least 1366 by 768 pixels at 24 or 32 bits per pixel.
                if (mode.width >= static_cast<unsigned>(kWideScreenWidth) &&
                    mode.height >= static_cast<unsigned>(kScreenHeight) &&
                    (mode.bitsPerPixel == 24 || mode.bitsPerPixel == 32)) {
                    wideScreenCapable = true;
                    break;
                }
            }
        }
    }
    return wideScreenCapable;
}

bool hxCPlatformRT::IsWindowedAvailable() {
    return RT50::WindowFitsDesktop(currentWidth, currentHeight);
}

void hxCPlatformRT::ApplyScreenMode(int unused) {
    if (!requestPending)
        return;
    const bool fullScreen = requestedFullScreen;
    // A wide request counts only if an earlier IsWideScreenAvailable found a capable mode;
    // otherwise the narrow width is used.
    const bool wideScreen = requestedWideScreen && wideScreenCapable;
    const int width = wideScreen ? kWideScreenWidth : kNarrowScreenWidth;
    // The display is set only when the resulting mode differs from the one last applied, but the
    // request is cleared in both cases.
    if (fullScreen != currentFullScreen || wideScreen != currentWideScreen || currentWidth != width ||
        currentHeight != kScreenHeight) {
        offsetX = 0;
        offsetY = 0;
        currentWidth = width;
        currentHeight = kScreenHeight;
        RT50::SetDisplayMode(width, kScreenHeight, fullScreen, 0, 0);
        if (wideScreenLayout) {
            // Leaving wide-screen full screen for 4:3 full screen needs the mode set twice.
            if (fullScreen && currentWideScreen && !requestedWideScreen)
                RT50::SetDisplayMode(width, kScreenHeight, fullScreen, 0, 0);
            // For the narrow width 1024 the view rect starts at x = -(1366 - 1024) / 2 = -171 and
            // offsetX becomes 171, which centres the 1366-wide layout.
            RT50::SetViewRect(-(kWideScreenWidth - width) / 2, 0, width, kScreenHeight);
            offsetX = (kWideScreenWidth - width) / 2;
            offsetY = 0;
        }
        currentWideScreen = wideScreen;
        currentFullScreen = fullScreen;
    }
    requestPending = false;
}

void hxCPlatformRT::OpenWebPage(const std::string& url) {
    RT50::OpenWebPage(url);
}

void hxCPlatformRT::SeedRandom() {
    // Each run seeds the generator from a hash of the formatted local time text.
    hxGetCore().randomState = HashSeedText(RT50::FormatLocalTime("%A%x%X"));
}

RT50::TStringTable& hxCPlatformRT::GetEngineStringTable() {
    return RT50::GetStringTable();
}
