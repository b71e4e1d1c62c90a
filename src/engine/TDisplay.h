#pragma once
// The display: modes, window size, the view rectangle, and local time formatting.
// The logical screen (1366 x 768, or 1024 x 768 in 4:3) is scaled to fit the window and letterboxed;
// pointer positions are mapped back to window pixels of the logical screen.

#include <string>
#include <vector>

namespace RT50 {

// Where the view is drawn in the window: the view scaled by one factor to fill as much of the drawable
// area as it can, centred, with black bars on the other sides.
struct TLetterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
TLetterbox ComputeLetterbox(int drawableWidth, int drawableHeight, int viewWidth, int viewHeight);

struct TDisplayMode {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bitsPerPixel = 0;
};

// The display modes the adapter offers.
std::vector<TDisplayMode> GetDisplayModes();

// Whether a window of the given client size, with its frame and caption, fits inside the desktop.
bool WindowFitsDesktop(int width, int height);

// Sets the display mode: full screen is the desktop's full screen (the monitor's mode is never changed),
// windowed is a resizable window of the given size. The last two arguments are unused.
void SetDisplayMode(int width, int height, bool fullScreen, int reserved1, int reserved2);

// The logical screen's view rectangle: logical point (x, y) is drawn at (x + viewX, y + viewY).
void SetViewRect(int x, int y, int width, int height);

// The current local date and time formatted with a strftime-style format.
std::string FormatLocalTime(const char* format);

// Puts the system pointer on a point of the view (window pixels of the logical screen), as the pad's
// pointer moves: only while the pointer is over the game's window. The motion event this makes is not
// delivered again.
void WarpPointer(int x, int y);

// A message box with an OK button over the game's window, for what the player must hear when the game's own
// windows are gone (at shutdown). Returns false, showing nothing, in a headless run or when the window
// system cannot show one.
bool ShowMessageBox(const std::string& title, const std::string& text);

} // namespace RT50
