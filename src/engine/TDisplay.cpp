/*
 * Maps the logical screen onto the window and back. RefreshDrawableSize reads the window's real
 * pixel size and stores a centred letterbox in the shared TVideo record. WindowToView turns window
 * pointer positions into view pixels through that box, and WarpPointer does the reverse before
 * moving the system pointer. WarpPointer records its target so that IsWarpEcho can drop the motion
 * event the move produces. In a headless run, the mode list and desktop-fit check answer from
 * fixed values instead of the window system.
 */
#include "engine/TDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <ctime>

#include "engine/TEngineInternal.h"
#include "engine/TOptions.h"

namespace RT50 {

namespace {
// A headless run has no monitor: it reports a virtual 1920 x 1080 desktop so that runs are the same on
// every machine and wide screen is available.
constexpr TDisplayMode kHeadlessModes[] = {{1920, 1080, 32}, {1366, 768, 32}, {1024, 768, 32}};
// The usable desktop WindowFitsDesktop checks against in a headless run.
constexpr SDL_Rect kHeadlessDesktop = {0, 0, 1920, 1080};

// Frame sizes assumed when the window system does not tell them (before the window is shown, or on
// systems where the compositor draws the frame).
constexpr int kAssumedCaptionHeight = 32;
constexpr int kAssumedBorderWidth = 4;

bool IsHeadless() {
    return GetOptions().headless;
}
} // namespace

// A box left all zero (any size not positive) tells WindowToView not to map anything.
TLetterbox ComputeLetterbox(int drawableWidth, int drawableHeight, int viewWidth, int viewHeight) {
    TLetterbox box;
    if (drawableWidth <= 0 || drawableHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return box;
    // Scale by the smaller of the two ratios, in integers: width/viewWidth against height/viewHeight.
    if (static_cast<long long>(drawableWidth) * viewHeight <=
        static_cast<long long>(drawableHeight) * viewWidth) {
        box.width = drawableWidth;
        box.height = static_cast<int>(static_cast<long long>(viewHeight) * drawableWidth / viewWidth);
    } else {
        box.height = drawableHeight;
        box.width = static_cast<int>(static_cast<long long>(viewWidth) * drawableHeight / viewHeight);
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

namespace Internal {

namespace {
// The X server's own idea of the window's size. libX11 is already loaded by SDL's X11 driver; it is looked
// up at run time, so the engine needs no link to it.
bool ReadX11WindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);
    // Looked up once, on the first call. If the library or symbol is missing, this stays null and
    // every later call returns false.
    static GetAttributes getAttributes = [] {
        void* library = SDL_LoadObject("libX11.so.6");
        return library ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(library, "XGetWindowAttributes"))
                       : nullptr;
    }();
    XWindowAttributes attributes;
    if (!getAttributes || !getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    width = attributes.width;
    height = attributes.height;
    return width > 0 && height > 0;
#else
    (void)window;
    (void)width;
    (void)height;
    return false;
#endif
}
} // namespace

void RefreshDrawableSize() {
    TVideo& video = GetVideo();
    int width = 0;
    int height = 0;
    // The X server's size is tried first, then the renderer's output size. Without a window both
    // stay zero and the view size is used, giving a box at 0,0 the size of the view.
    if (video.window && !ReadX11WindowSize(video.window, width, height) && video.renderer)
        SDL_GetRendererOutputSize(video.renderer, &width, &height);
    if (width <= 0 || height <= 0) {
        width = video.viewWidth;
        height = video.viewHeight;
    }
    video.drawableWidth = width;
    video.drawableHeight = height;
    const TLetterbox box = ComputeLetterbox(width, height, video.viewWidth, video.viewHeight);
    video.letterboxX = box.x;
    video.letterboxY = box.y;
    video.letterboxWidth = box.width;
    video.letterboxHeight = box.height;
}

void WindowToView(int& x, int& y) {
    const TVideo& video = GetVideo();
    if (video.letterboxWidth <= 0 || video.letterboxHeight <= 0)
        return;
    // With the box above (y 60, height 1079) and a view 768 high, window y 600 maps to
    // 540*768/1079 = 384. Positions in the bars are not clamped, so they map outside the view.
    x = static_cast<int>(static_cast<long long>(x - video.letterboxX) * video.viewWidth /
                         video.letterboxWidth);
    y = static_cast<int>(static_cast<long long>(y - video.letterboxY) * video.viewHeight /
                         video.letterboxHeight);
}

// The pointer position WarpPointer asked for, until its motion event comes back.
bool& WarpPending() {
    static bool pending = false;
    return pending;
}
SDL_Point& WarpTarget() {
    static SDL_Point target = {0, 0};
    return target;
}

// Only an exact match with the target counts. The flag is cleared on that first match, so later
// real moves to the same point are delivered.
bool IsWarpEcho(int windowX, int windowY) {
    if (!WarpPending() || windowX != WarpTarget().x || windowY != WarpTarget().y)
        return false;
    WarpPending() = false;
    return true;
}

} // namespace Internal

void WarpPointer(int x, int y) {
    const Internal::TVideo& video = Internal::GetVideo();
    // No warp without the window's mouse focus, or before the view has a size.
    if (video.window == nullptr || IsHeadless() || SDL_GetMouseFocus() != video.window || video.viewWidth <= 0 ||
        video.viewHeight <= 0)
        return;
    // The inverse of WindowToView: view y 384 becomes 60 + 384*1079/768 = 599. The echo is
    // compared in window pixels, so this rounding does not matter.
    const SDL_Point target = {
        video.letterboxX + static_cast<int>(static_cast<long long>(x) * video.letterboxWidth / video.viewWidth),
        video.letterboxY + static_cast<int>(static_cast<long long>(y) * video.letterboxHeight / video.viewHeight)};
    Internal::WarpTarget() = target;
    // Set before the warp so the motion event it causes is already recognised when polled.
    Internal::WarpPending() = true;
    SDL_WarpMouseInWindow(video.window, target.x, target.y);
}

std::vector<TDisplayMode> GetDisplayModes() {
    std::vector<TDisplayMode> modes;
    if (IsHeadless()) {
        modes.assign(std::begin(kHeadlessModes), std::end(kHeadlessModes));
        return modes;
    }
    // Only display 0 is listed. A failed count is negative, which skips the loop and leaves the
    // list empty.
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

// The assumed frame is used unless the window reports a positive top border. Example: a 1366 x 768
// client with the assumed frame needs 1374 x 804 usable pixels.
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

// The full-screen switch comes before the resize, and the size is applied to the window only when
// windowed. The view is resized even with no window. The letterbox is refreshed after SetViewSize,
// so it is computed against the new view size.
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
    Internal::RefreshDrawableSize();
}

void SetViewRect(int x, int y, int width, int height) {
    Internal::TVideo& video = Internal::GetVideo();
    video.viewX = x;
    video.viewY = y;
    Internal::SetViewSize(width, height);
}

// strftime returns 0 when the result does not fit in 512 bytes, which gives an empty string.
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
    // SDL returns 0 when the box was shown.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                    Internal::GetVideo().window) == 0;
}

} // namespace RT50
