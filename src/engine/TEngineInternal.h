#pragma once
// State shared between the engine runtime's own source files. Not part of the engine's interface: the
// framework never includes it. SDL types are only forward-declared here.

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace RT50::Internal {

// The window, the renderer and the logical screen the frame is drawn into.
struct TVideo {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr; // render target of the logical view size; copied to the window each frame
    int viewWidth = 1366;          // logical view size in pixels (the display mode's size)
    int viewHeight = 768;
    int viewX = 0; // logical point (x, y) is drawn at (x + viewX, y + viewY) of the view
    int viewY = 0;
    bool fullScreen = false;
    bool software = false; // the software renderer is in use
    int drawableWidth = 0; // the window's real drawable size in pixels, re-read at every size change
    int drawableHeight = 0;
    int letterboxX = 0; // where the view is drawn in the window (window pixels)
    int letterboxY = 0;
    int letterboxWidth = 0;
    int letterboxHeight = 0;
};

// Re-reads the window's real drawable size and places the letterbox in it. The size the window system
// really gave the window is asked for where it can be (X11): a window manager may refuse a full-screen or
// resize request, and without one the window keeps its size while SDL believes the requested one.
void RefreshDrawableSize();
// A window pixel as a pixel of the view (the logical screen as displayed).
void WindowToView(int& x, int& y);
// True (once) for the motion event that WarpPointer's move of the system pointer makes.
bool IsWarpEcho(int windowX, int windowY);

TVideo& GetVideo();

// Applies "windowtitle" to the window (called when the setting changes and when the window is made).
void ApplyWindowTitle();

// Prints one diagnostic line on stdout.
void Report(const std::string& line);

} // namespace RT50::Internal

namespace RT50 {
struct TOptions;
}

namespace RT50::Internal {
// Makes options the options of this run (Run and StartEngine do this).
void SetCurrentOptions(const TOptions& options);
} // namespace RT50::Internal

namespace RT50::Internal {
// The bundled data folder: <executable folder>/../../data, <executable folder>/data, else "data".
std::string FindDefaultDataFolder();
// $XDG_DATA_HOME/fernwood, else ~/.local/share/fernwood.
std::string FindDefaultUserFolder();
} // namespace RT50::Internal

namespace RT50::Internal {
// Resizes the logical view (the display mode's size): a new screen texture and the renderer's logical size.
bool SetViewSize(int width, int height);

// Functions that release what was made with the renderer (textures, fonts) before it is destroyed.
void AddRendererReleaseHook(std::function<void()> hook);
void ReleaseRendererResources();

// The engine's animation clock: seconds advanced by AdvanceWindows.
void AdvanceAnimationClock(float seconds);
double GetAnimationClock();
} // namespace RT50::Internal
