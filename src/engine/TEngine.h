#pragma once
// The engine runtime's main loop: it creates the window and renderer, delivers input events and frames to
// the application's five callbacks, and ends when asked to quit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace RT50 {

// Kinds of input event records.
enum TEventKind : int {
    kEventCloseRequest = 0, // the user closed the window; the process goes on until the application quits
    kEventLeftDown = 1,
    kEventRightDown = 2,
    kEventLeftUp = 3,
    kEventPointerMove = 4,
    kEventPointerLeave = 5, // the pointer left the window
    kEventRightUp = 6,
    kEventKeyDown = 7, // value: key code (ASCII for printable keys, see TKeyCode)
    kEventKeyUp = 8,
    kEventCharacter = 9, // value: the typed character's byte
    kEventMiddleDown = 10,
    kEventMiddleUp = 11,
    kEventWheel = 12, // value: wheel steps, positive away from the user
    kEventPadStick = 13, // a pad's left stick moved: x and y are its axes, -32768 to 32767 (not a point)
};

// Key codes of non-printable keys in key events; printable keys use their ASCII code.
enum TKeyCode : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyReturn = 13,
    kKeyEscape = 27,
    kKeyBack = 0x1C, // a pad's B button: close a dialog or go back (no key of the keyboard gives it)
    kKeySpace = 32,
    kKeyPageUp = 0x21,
    kKeyPageDown = 0x22,
    kKeyDelete = 127,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyF1 = 0x70,           // F1 to F12 are 0x70 to 0x7B
    kKeyAltModifier = 0x100, // added to a key event's code while Alt is held (Alt+Return: 0x10D)
};
// Letter keys give their upper-case code ('A' to 'Z'), digits and other printable keys their ASCII code.
// Backspace, tab, return and escape are followed by a character event of the same code, so that text
// fields see them as typed characters, unless Alt is held.

// One input event: kind, value, and the point in window pixels of the logical screen.
struct TEvent {
    int kind = 0;
    int value = 0;
    int x = 0;
    int y = 0;
};

// The five callbacks through which the engine drives the application.
struct TCallbacks {
    std::function<bool()> init;               // once, after the window exists
    std::function<bool(const TEvent&)> event; // each input event, between frames
    std::function<void()> frame;              // once per frame
    std::function<void(float)> frameMove;     // once per frame, elapsed seconds
    std::function<void()> shutdown;           // once, at the end
    // The system asked the process to end (SIGTERM at logout, SIGINT from Ctrl+C), delivered between
    // frames; the application saves and quits. Without it, or on a second such signal, the loop ends at once
    // (shutdown still runs).
    std::function<void()> sessionEnd;
};

// Runs the engine: reads the command line (see TOptions.h; --help and --version print their text and
// return 0, a refused command line returns 2), opens the window, calls init, then loops over events and
// frames until PostQuit, then calls shutdown. Returns the process exit code.
int Run(int argc, char** argv, const TCallbacks& callbacks);

// Starting and stopping the engine without its main loop (Run does both; tests and tools use them to get
// a window and a renderer). StartEngine reads the command line like Run; false with a diagnostic on failure.
struct TOptions;
bool StartEngine(int argc, char** argv);
bool StartEngine(const TOptions& options);
void StopEngine();
bool IsEngineStarted();

// Writes the last drawn frame of the logical screen as a PNG file (a path on disk).
bool SaveScreenshot(const std::string& path);
// Reads the last drawn frame of the logical screen: width x height words 0xAARRGGBB, rows from the top.
bool ReadScreen(std::vector<uint32_t>& pixels, int& width, int& height);

// Diagnostics: one plain line each, written whole to stdout and flushed, so that a crash or a kill loses
// none.
void ReportLine(const std::string& line);
// While a sink is set, diagnostic lines go to it instead of stdout (a content check collects them); an empty
// function restores stdout.
void SetReportSink(std::function<void(const std::string&)> sink);

// Queues an input event for the next frame, delivered after that frame's scripted events exactly as they
// are (an application that plays itself, such as the auto-player, goes through it).
void QueueInputEvent(const TEvent& event);

// Asks the main loop to end after the current frame, with the given exit code.
void PostQuit(int exitCode);

// Milliseconds since the engine started; wraps after 2^32. Advances by the fixed step in --fixed-step runs.
uint32_t GetMilliseconds();

// The number of the frame being run, counted from 0 (the first frame after init).
uint64_t GetFrameNumber();

// The engine's own window pass of a frame: runs the recurring tasks of pass 1.
void RunWindowPass();

// Advances the engine's own animated windows by the given seconds.
void AdvanceWindows(float seconds);

// Frame drawing brackets; EndDraw presents the frame.
void BeginDraw();
void Begin2D();
void End2D();
void EndDraw();

} // namespace RT50
