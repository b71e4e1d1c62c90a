#include "engine/TDisplay.h"

#include <SDL.h>
#include <ctime>

#include "engine/TEngineInternal.h"
#include "engine/TOptions.h"

namespace RT50 {

namespace {
// A headless run has no monitor: it reports a virtual 1920 x 1080 desktop so that runs are the same on
// every machine and wide screen is available.
constexpr TDisplayMode kHeadlessModes[] = {{1920, 1080, 32}, {1366, 768, 32}, {1024, 768, 32}};
constexpr SDL_Rect kHeadlessDesktop = {0, 0, 1920, 1080};

// Frame sizes assumed when the window system does not tell them (before the window is shown, or on
// systems where the compositor draws the frame).
constexpr int kAssumedCaptionHeight = 32;
constexpr int kAssumedBorderWidth = 4;

bool IsHeadless() {
    return GetOptions().headless;
}
} // namespace

std::vector<TDisplayMode> GetDisplayModes() {
    std::vector<TDisplayMode> modes;
    if (IsHeadless()) {
        modes.assign(std::begin(kHeadlessModes), std::end(kHeadlessModes));
        return modes;
    }
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0)
            continue;
        modes.push_back({static_cast<unsigned>(mode.w), static_cast<unsigned>(mode.h),
                         static_cast<unsigned>(SDL_BITSPERPIXEL(mode.format))});
    }
    return modes;
}

bool WindowFitsDesktop(int width, int height) {
    SDL_Rect usable = kHeadlessDesktop;
    int top = kAssumedCaptionHeight, left = kAssumedBorderWidth, bottom = kAssumedBorderWidth,
        right = kAssumedBorderWidth;
    if (!IsHeadless()) {
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            return false;
        SDL_Window* window = Internal::GetVideo().window;
        int knownTop = 0, knownLeft = 0, knownBottom = 0, knownRight = 0;
        if (window &&
            SDL_GetWindowBordersSize(window, &knownTop, &knownLeft, &knownBottom, &knownRight) == 0 &&
            knownTop > 0) {
            top = knownTop;
            left = knownLeft;
            bottom = knownBottom;
            right = knownRight;
        }
    }
    return width + left + right <= usable.w && height + top + bottom <= usable.h;
}

void SetDisplayMode(int width, int height, bool fullScreen, int, int) {
    Internal::TVideo& video = Internal::GetVideo();
    // Headless runs and --windowed always use a window.
    if (IsHeadless() || GetOptions().windowed)
        fullScreen = false;
    if (width <= 0 || height <= 0)
        return;
    if (video.window) {
        // Full screen is the desktop's full screen: the monitor's own mode is never changed.
        SDL_SetWindowFullscreen(video.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) {
            SDL_SetWindowSize(video.window, width, height);
            SDL_SetWindowPosition(video.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        if (!IsHeadless())
            SDL_ShowWindow(video.window);
    }
    video.fullScreen = fullScreen;
    Internal::SetViewSize(width, height);
}

void SetViewRect(int x, int y, int width, int height) {
    Internal::TVideo& video = Internal::GetVideo();
    video.viewX = x;
    video.viewY = y;
    Internal::SetViewSize(width, height);
}

std::string FormatLocalTime(const char* format) {
    if (!format)
        return std::string();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[512];
    size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, length);
}

bool ShowMessageBox(const std::string& title, const std::string& text) {
    if (IsHeadless())
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                    Internal::GetVideo().window) == 0;
}

} // namespace RT50
