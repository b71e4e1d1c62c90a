#include "engine/TEngine.h"
#include "engine/TAudio.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/TEngineInternal.h"
#include "engine/TFile.h"
#include "engine/TFrameComposer.h"
#include "engine/TGamepad.h"
#include "engine/TInputScript.h"
#include "engine/TOptions.h"
#include "engine/TParticleSystem.h"
#include "engine/TSettings.h"
#include "engine/TTask.h"

namespace RT50 {

namespace {
constexpr int kLogicalWidth = 1366;
constexpr int kLogicalHeight = 768;
constexpr double kRealTimeFramePeriodMs = 1000.0 / 60.0;
constexpr const char* kWindowTitleKey = "windowtitle";

struct TLoopState {
    bool started = false;
    bool quitRequested = false;
    int exitCode = 0;
    uint64_t frameNumber = 0;
    uint32_t fixedClockMs = 0; // the clock in --fixed-step runs
    bool frameDrawn = false;   // a frame has been drawn into the logical screen
    int pointerX = 0;          // last pointer position, window pixels of the logical screen
    int pointerY = 0;
    TInputScript script;
    std::vector<TEvent> queued; // events queued by the application for the next frame
};

TLoopState& Loop() {
    static TLoopState state;
    return state;
}

// Key codes of the keys that are not printable; printable keys give their ASCII code, letters in upper case.
int MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<int>(key - SDLK_a) + 'A';
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return kKeyF1 + static_cast<int>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE:
        return kKeyBackspace;
    case SDLK_TAB:
        return kKeyTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return kKeyReturn;
    case SDLK_ESCAPE:
        return kKeyEscape;
    case SDLK_DELETE:
        return kKeyDelete;
    case SDLK_PAGEUP:
        return kKeyPageUp;
    case SDLK_PAGEDOWN:
        return kKeyPageDown;
    case SDLK_LEFT:
        return kKeyLeft;
    case SDLK_UP:
        return kKeyUp;
    case SDLK_RIGHT:
        return kKeyRight;
    case SDLK_DOWN:
        return kKeyDown;
    default:
        break;
    }
    if (key >= 32 && key < 127)
        return static_cast<int>(key);
    return 0;
}

// The keys that also type a control character, as text fields expect (backspace 8, return 13, ...).
bool TypesControlCharacter(int keyCode) {
    return keyCode == kKeyBackspace || keyCode == kKeyTab || keyCode == kKeyReturn || keyCode == kKeyEscape;
}

int ButtonKind(Uint8 button, bool down) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return down ? kEventLeftDown : kEventLeftUp;
    case SDL_BUTTON_RIGHT:
        return down ? kEventRightDown : kEventRightUp;
    case SDL_BUTTON_MIDDLE:
        return down ? kEventMiddleDown : kEventMiddleUp;
    default:
        return -1;
    }
}

// Turns one SDL event into the engine's event records (none, one, or one per typed byte).
void MapEvent(const SDL_Event& event, std::vector<TEvent>& out) {
    TLoopState& loop = Loop();
    switch (event.type) {
    case SDL_QUIT:
        out.push_back({kEventCloseRequest, 0, loop.pointerX, loop.pointerY});
        break;
    case SDL_MOUSEMOTION:
        // The pad's pointer is already there; its own move of the system pointer is no news.
        if (Internal::IsWarpEcho(event.motion.x, event.motion.y))
            break;
        loop.pointerX = event.motion.x;
        loop.pointerY = event.motion.y;
        Internal::WindowToView(loop.pointerX, loop.pointerY);
        out.push_back({kEventPointerMove, 0, loop.pointerX, loop.pointerY});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int kind = ButtonKind(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        loop.pointerX = event.button.x;
        loop.pointerY = event.button.y;
        Internal::WindowToView(loop.pointerX, loop.pointerY);
        if (kind >= 0)
            out.push_back({kind, 0, loop.pointerX, loop.pointerY});
        break;
    }
    case SDL_MOUSEWHEEL: {
        int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (steps != 0)
            out.push_back({kEventWheel, steps, loop.pointerX, loop.pointerY});
        break;
    }
    case SDL_WINDOWEVENT:
        // Every size change, whoever made it (the player, a window manager, a full-screen switch): the
        // letterbox follows the drawable size the window really has.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN)
            Internal::RefreshDrawableSize();
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            out.push_back({kEventPointerLeave, 0, loop.pointerX, loop.pointerY});
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The screen texture lost the last frame (a graphics device reset): the next one is drawn whole.
        TFrameComposer::Get().RedrawWholeScreen();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int code = MapKey(event.key.keysym.sym);
        if (code == 0)
            break;
        bool down = event.type == SDL_KEYDOWN;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        out.push_back({down ? kEventKeyDown : kEventKeyUp, alt ? code | kKeyAltModifier : code, loop.pointerX,
                       loop.pointerY});
        if (down && !alt && TypesControlCharacter(code))
            out.push_back({kEventCharacter, code, loop.pointerX, loop.pointerY});
        break;
    }
    case SDL_TEXTINPUT:
        for (const char* byte = event.text.text; *byte != 0; ++byte)
            out.push_back({kEventCharacter, static_cast<unsigned char>(*byte), loop.pointerX, loop.pointerY});
        break;
    default:
        Internal::MapGamepadEvent(event, out);
        break;
    }
}

bool WriteScreenshot(const std::string& path) {
    Internal::TVideo& video = Internal::GetVideo();
    if (!video.renderer || !video.screen || !Loop().frameDrawn) {
        Internal::Report("screenshot: no frame was drawn, nothing written to " + path);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, video.viewWidth, video.viewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    SDL_SetRenderTarget(video.renderer, video.screen);
    bool read = SDL_RenderReadPixels(video.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                     surface->pitch) == 0;
    SDL_SetRenderTarget(video.renderer, nullptr);
    bool saved = read && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Internal::Report("screenshot: cannot write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

// Set by the signal handler only; the main loop acts on it between frames.
volatile std::sig_atomic_t sessionEndSignals = 0;

void OnSessionEndSignal(int) {
    sessionEndSignals = sessionEndSignals + 1;
}

// SIGTERM (the desktop session ends) and SIGINT (Ctrl+C) reach the main loop as a flag.
void CatchSessionEndSignals(bool catching) {
    struct sigaction action = {};
    action.sa_handler = catching ? OnSessionEndSignal : SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The first signal asks the application to save and quit; a second one (or none to ask) ends the loop.
void DeliverSessionEnd(const TCallbacks& callbacks, int& delivered) {
    const int received = sessionEndSignals;
    if (received == delivered)
        return;
    if (delivered == 0 && callbacks.sessionEnd) {
        Internal::Report("engine: the system asked the process to end; saving and quitting");
        callbacks.sessionEnd();
    } else {
        Internal::Report("engine: the system asked the process to end; quitting");
        PostQuit(0);
    }
    delivered = received;
}

void PaceRealTimeFrame() {
    static Uint64 nextFrame = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 period = static_cast<Uint64>(frequency * kRealTimeFramePeriodMs / 1000.0);
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrame == 0 || now > nextFrame + 4 * period)
        nextFrame = now;
    if (now < nextFrame)
        SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000 / frequency));
    nextFrame += period;
}
} // namespace

namespace {
std::function<void(const std::string&)>& ReportSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
} // namespace

void ReportLine(const std::string& line) {
    if (ReportSink()) {
        ReportSink()(line);
        return;
    }
    // Script authors set FERNWOOD_FRAME_STAMPS to see on which frame each line was written.
    static const bool stamped = std::getenv("FERNWOOD_FRAME_STAMPS") != nullptr;
    if (stamped)
        std::fprintf(stdout, "[%llu] ", static_cast<unsigned long long>(GetFrameNumber()));
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void SetReportSink(std::function<void(const std::string&)> sink) {
    ReportSink() = std::move(sink);
}

namespace Internal {

TVideo& GetVideo() {
    static TVideo video;
    return video;
}

void Report(const std::string& line) {
    ReportLine(line);
}

std::vector<std::function<void()>>& ReleaseHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void AddRendererReleaseHook(std::function<void()> hook) {
    ReleaseHooks().push_back(std::move(hook));
}

void ReleaseRendererResources() {
    for (const auto& hook : ReleaseHooks())
        hook();
}

double& AnimationSeconds() {
    static double seconds = 0.0;
    return seconds;
}

void AdvanceAnimationClock(float seconds) {
    AnimationSeconds() += seconds;
}

double GetAnimationClock() {
    return AnimationSeconds();
}

void ApplyWindowTitle() {
    if (GetVideo().window)
        SDL_SetWindowTitle(GetVideo().window, GetSetting(kWindowTitleKey).c_str());
}

bool SetViewSize(int width, int height) {
    TVideo& video = GetVideo();
    if (width <= 0 || height <= 0)
        return false;
    if (video.screen && video.viewWidth == width && video.viewHeight == height)
        return true;
    video.viewWidth = width;
    video.viewHeight = height;
    if (!video.renderer)
        return true;
    TFrameComposer::Get().ReleaseScaledCopies(); // made for the old size
    if (video.screen)
        SDL_DestroyTexture(video.screen);
    // On the software renderer a screen in the window's own format (when that is 8 bits a channel) reaches
    // the window as a plain copy of rows rather than a conversion of every pixel.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (video.software && video.window && SDL_GetWindowPixelFormat(video.window) == SDL_PIXELFORMAT_RGB888)
        format = SDL_PIXELFORMAT_RGB888;
    video.screen = SDL_CreateTexture(video.renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!video.screen) {
        Report(std::string("display: cannot create the screen texture: ") + SDL_GetError());
        return false;
    }
    // Every frame is opaque: it is copied to the window, not blended (which costs the software renderer a
    // blend of every pixel).
    SDL_SetTextureBlendMode(video.screen, SDL_BLENDMODE_NONE);
    RefreshDrawableSize();
    TFrameComposer::Get().RedrawWholeScreen();
    Loop().frameDrawn = false;
    return true;
}

} // namespace Internal

bool StartEngine(int argc, char** argv) {
    TOptions options;
    if (!ParseOptions(argc, argv, options))
        return false;
    return StartEngine(options);
}

namespace {
// The name of the graphics driver's renderer when a GL renderer draws on the processor (no graphics card:
// a virtual machine, a remote desktop), else empty. Empty as well when SDL_RENDER_DRIVER chooses the
// renderer.
std::string FindSoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        (info.flags & SDL_RENDERER_SOFTWARE) != 0 || info.name == nullptr ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return "";
    // The GL renderer's context is current once the renderer is made.
    using TGetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name == nullptr)
        return "";
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (text.find(software) != std::string::npos)
            return text.substr(0, 80);
    return "";
}
} // namespace

bool StartEngine(const TOptions& options) {
    if (Loop().started)
        StopEngine();
    Internal::SetCurrentOptions(options);
    Loop() = TLoopState();
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SetDataFolder(options.dataDir.empty() ? Internal::FindDefaultDataFolder() : options.dataDir);
    SetUserFolder(options.userDir.empty() ? Internal::FindDefaultUserFolder() : options.userDir);
    if (!options.inputScriptPath.empty() && !Loop().script.LoadFile(options.inputScriptPath))
        return false;

    // SIGINT and SIGTERM are the engine's own (Run), not close requests.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Internal::Report(std::string("engine: cannot start SDL: ") + SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    Internal::StartGamepads();

    Internal::TVideo& video = Internal::GetVideo();
    video = Internal::TVideo();
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | (options.headless ? SDL_WINDOW_HIDDEN : 0);
    video.window = SDL_CreateWindow(GetSetting(kWindowTitleKey).c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, kLogicalWidth, kLogicalHeight, windowFlags);
    if (!video.window) {
        Internal::Report(std::string("engine: cannot open the window: ") + SDL_GetError());
        StopEngine();
        return false;
    }
    if (!options.headless) {
        video.renderer = SDL_CreateRenderer(video.window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                SDL_RENDERER_TARGETTEXTURE);
        const std::string rasteriser = video.renderer ? FindSoftwareRasteriser(video.renderer) : "";
        if (!rasteriser.empty()) {
            // Without a graphics card the GL driver draws on the processor, many times slower than SDL's
            // own software renderer; that one then presents through the window system's framebuffer, not
            // through GL again. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still decide when set.
            Internal::Report("display: the graphics driver draws in software (" + rasteriser +
                             "); the game draws with its own software renderer");
            SDL_DestroyRenderer(video.renderer);
            video.renderer = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (!video.renderer)
        video.renderer =
            SDL_CreateRenderer(video.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!video.renderer) {
        Internal::Report(std::string("engine: cannot create the renderer: ") + SDL_GetError());
        StopEngine();
        return false;
    }
    // SDL may choose the software renderer itself (SDL_RENDER_DRIVER, no graphics driver).
    SDL_RendererInfo rendererInfo;
    video.software = SDL_GetRendererInfo(video.renderer, &rendererInfo) != 0 ||
                     (rendererInfo.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_BLEND);
    if (!Internal::SetViewSize(kLogicalWidth, kLogicalHeight)) {
        StopEngine();
        return false;
    }
    Loop().started = true;
    return true;
}

void StopEngine() {
    Internal::TVideo& video = Internal::GetVideo();
    Internal::ReleaseRendererResources();
    TFrameComposer::Get().Reset();
    if (video.screen)
        SDL_DestroyTexture(video.screen);
    if (video.renderer)
        SDL_DestroyRenderer(video.renderer);
    if (video.window)
        SDL_DestroyWindow(video.window);
    video = Internal::TVideo();
    ClearTasks();
    ShutdownAudio();
    Internal::StopGamepads();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    Loop().started = false;
    // With the engine stopped there is no run: its options no longer apply.
    Internal::SetCurrentOptions(TOptions());
}

bool IsEngineStarted() {
    return Loop().started;
}

int Run(int argc, char** argv, const TCallbacks& callbacks) {
    TOptions options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    if (options.helpRequested || options.versionRequested) {
        Internal::Report(options.helpRequested ? GetUsageText() : GetVersionText());
        return 0;
    }
    if (!StartEngine(options))
        return 2;
    sessionEndSignals = 0;
    int sessionEndsDelivered = 0;
    CatchSessionEndSignals(true);
    TLoopState& loop = Loop();
    bool initialised = !callbacks.init || callbacks.init();
    if (!initialised) {
        Internal::Report("engine: the application failed to start");
        loop.exitCode = 1;
        loop.quitRequested = true;
    }
    Uint64 lastFrameTicks = SDL_GetTicks64();
    std::vector<TEvent> events;
    while (!loop.quitRequested) {
        DeliverSessionEnd(callbacks, sessionEndsDelivered);
        if (loop.quitRequested)
            break;
        if (options.frames >= 0 && loop.frameNumber >= static_cast<uint64_t>(options.frames))
            break;
        if (options.fixedStepMs > 0)
            loop.fixedClockMs += static_cast<uint32_t>(options.fixedStepMs);
        else
            PaceRealTimeFrame();

        events.clear();
        // A scripted pad's actions go to SDL first: its events then come through the poll, as a real pad's.
        const std::vector<TEvent> scriptedEvents = loop.script.GetEventsForFrame(loop.frameNumber);
        for (const TEvent& scripted : scriptedEvents)
            if (IsPadScriptKind(scripted.kind))
                Internal::ApplyPadScriptEvent(scripted);
        SDL_Event event;
        while (SDL_PollEvent(&event))
            MapEvent(event, events);
        for (const TEvent& scripted : scriptedEvents)
            if (!IsPadScriptKind(scripted.kind))
                events.push_back(scripted);
        events.insert(events.end(), loop.queued.begin(), loop.queued.end());
        loop.queued.clear();
        for (const TEvent& mapped : events) {
            if (callbacks.event)
                callbacks.event(mapped);
        }
        RunIntervalTasks();
        // Sounds that ended on the audio thread are reported here, on the main thread, between updates.
        DeliverAudioCompletions();
        if (callbacks.frame)
            callbacks.frame();
        Uint64 nowTicks = SDL_GetTicks64();
        float seconds = options.fixedStepMs > 0 ? options.fixedStepMs / 1000.0f
                                                : static_cast<float>(nowTicks - lastFrameTicks) / 1000.0f;
        lastFrameTicks = nowTicks;
        if (callbacks.frameMove)
            callbacks.frameMove(seconds);
        ++loop.frameNumber;
    }
    if (callbacks.shutdown)
        callbacks.shutdown();
    if (!options.screenshotPath.empty())
        WriteScreenshot(options.screenshotPath);
    int exitCode = loop.exitCode;
    StopEngine();
    CatchSessionEndSignals(false);
    return exitCode;
}

void QueueInputEvent(const TEvent& event) {
    Loop().queued.push_back(event);
}

void PostQuit(int exitCode) {
    Loop().quitRequested = true;
    Loop().exitCode = exitCode;
}

uint32_t GetMilliseconds() {
    if (GetOptions().fixedStepMs > 0)
        return Loop().fixedClockMs;
    return static_cast<uint32_t>(SDL_GetTicks64());
}

uint64_t GetFrameNumber() {
    return Loop().frameNumber;
}

void RunWindowPass() {
    RunTaskPass(1);
}

void AdvanceWindows(float seconds) {
    Internal::AdvanceAnimationClock(seconds);
}

void BeginDraw() {
    TParticleSystem::BeginFrame();
    Internal::TVideo& video = Internal::GetVideo();
    if (!video.renderer)
        return;
    SDL_SetRenderTarget(video.renderer, video.screen);
    // FERNWOOD_DRAW_WHOLE_FRAMES draws every frame whole, as if nothing were kept from the last one: to
    // measure what composing saves, or to rule it out when a picture looks wrong.
    // FERNWOOD_CHECK_COMPOSED_FRAMES compares every composed frame with the same frame drawn whole.
    static const bool drawWhole = std::getenv("FERNWOOD_DRAW_WHOLE_FRAMES") != nullptr;
    static const bool check = std::getenv("FERNWOOD_CHECK_COMPOSED_FRAMES") != nullptr;
    if (drawWhole)
        TFrameComposer::Get().RedrawWholeScreen();
    TFrameComposer::Get().SetChecking(check);
    TFrameComposer::Get().BeginFrame();
}

void Begin2D() {
    Internal::TVideo& video = Internal::GetVideo();
    if (video.renderer)
        SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_BLEND);
}

void End2D() {}

void EndDraw() {
    Internal::TVideo& video = Internal::GetVideo();
    if (!video.renderer)
        return;
    TFrameComposer::Get().EndFrame();
    SDL_SetRenderTarget(video.renderer, nullptr);
    const SDL_Rect letterbox = {video.letterboxX, video.letterboxY, video.letterboxWidth,
                                video.letterboxHeight};
    // The screen is opaque and copied, not blended. The software renderer's window keeps its pixels, so there
    // only bars beside the screen need clearing; a graphics card's next frame starts undefined.
    if (!video.software || letterbox.x != 0 || letterbox.y != 0 || letterbox.w != video.drawableWidth ||
        letterbox.h != video.drawableHeight) {
        SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
        SDL_RenderClear(video.renderer);
    }
    SDL_RenderCopy(video.renderer, video.screen, nullptr, &letterbox);
    SDL_RenderPresent(video.renderer);
    Loop().frameDrawn = true;
}

bool SaveScreenshot(const std::string& path) {
    return WriteScreenshot(path);
}

bool ReadScreen(std::vector<uint32_t>& pixels, int& width, int& height) {
    Internal::TVideo& video = Internal::GetVideo();
    if (!video.renderer || !video.screen)
        return false;
    width = video.viewWidth;
    height = video.viewHeight;
    pixels.assign(static_cast<size_t>(width) * height, 0);
    SDL_SetRenderTarget(video.renderer, video.screen);
    bool read = SDL_RenderReadPixels(video.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                     width * 4) == 0;
    SDL_SetRenderTarget(video.renderer, nullptr);
    return read;
}

} // namespace RT50
