#pragma once
// Owns the window tree under the root window: opens windows from layout files, finds windows by name,
// closes them safely during updates and screen fades, decides which window receives input, and attaches
// newly opened windows at the end of each GUI update.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/hxCLayoutTokeniser.h"
#include "platform/hxIPlatform.h"

class hxCWindow;
class hxIScene;
class hxIGuiSpriteSource;
class hxCHOGScreenFade;

class hxCWindowManager {
  public:
    // Creates the root window (core registry slot 3) sized to the platform's logical screen, registers the
    // scene as the GUI scene and draws with the platform's sprites (tests may set another source).
    explicit hxCWindowManager(std::shared_ptr<hxIScene> scene);
    // Deletes the window-element factory (slot 7), every pending window and the root window's tree.
    ~hxCWindowManager();
    hxCWindowManager(const hxCWindowManager&) = delete;
    hxCWindowManager& operator=(const hxCWindowManager&) = delete;

    // opening and closing
    // Builds the window a layout file describes and schedules it to become a child of parent; none (with
    // a diagnostic) when the file cannot be read or creates no window.
    hxCWindow* OpenLayout(const std::string& path, bool modal, hxCWindow* parent);
    // As OpenLayout, from layout text already in memory (the name is used for diagnostics only).
    hxCWindow* OpenLayoutText(const std::string& text, const std::string& fileName, bool modal,
                              hxCWindow* parent);
    // Deletes window now, or marks it for the close sweep while updating or while waiting for the fade.
    void RequestClose(hxCWindow* window, bool waitForFade);
    // Gives pending windows their parents.
    void AttachPendingWindows();
    // The GUI's part of the application update: every window's update, the close sweep, the attaching.
    void UpdateGui(int elapsedMs);

    // lookups
    hxCWindow* FindWindowNamed(const std::string& name);
    int GetTopLayer();
    // The modal window that owns keyboard shortcuts; never none while the root window exists.
    hxCWindow* GetInputWindow();
    hxCWindow* GetRootWindow() const { return root; }
    bool IsPending(const hxCWindow* window) const;
    bool HasPendingWindows() const { return !pending.empty(); }

    // pointer input from the application's event callback, already in screen coordinates; dropped while
    // input is blocked or the screen fade runs. Windows closed by an action during an event are deleted at
    // the next sweep, never inside the event.
    void OnMouseDown(const hxSPoint& point);
    void OnMouseMove(const hxSPoint& point);
    void OnMouseUp(const hxSPoint& point);
    bool IsPointerInputAllowed();

    // input blocking (buttons while their press animation runs, the saving message, movies)
    bool IsInputBlocked() const { return inputBlocked; }
    void SetInputBlocked(bool blocked) { inputBlocked = blocked; }
    bool IsUpdating() const { return updating; }
    // While set, closes are deferred as during an update (the key input handler sets it around dispatch).
    void SetDispatchingInput(bool dispatching) { dispatchingInput = dispatching; }

    // the screen fade ("ScreenFadeWindow"); a missing fade counts as covering the screen and not running
    hxCHOGScreenFade* GetScreenFade();
    bool IsScreenFullyCovered();
    bool IsFadeInProgress();

    // drawing
    const std::shared_ptr<hxIScene>& GetScene() const { return scene; }
    hxIGuiSpriteSource* GetSpriteSource() const { return spriteSource.get(); }
    void SetSpriteSource(std::unique_ptr<hxIGuiSpriteSource> source);

    // where layout files come from (game data by default; tests give files from memory)
    using FileExistsFunction = std::function<bool(const std::string& path)>;
    void SetLayoutFiles(hxCLayoutTokeniser::FileReader reader, FileExistsFunction exists);
    // Runs first in every OpenLayout (the application resets its cursor manager's click tracking there).
    void SetOpenLayoutHook(std::function<void()> hook) { openLayoutHook = std::move(hook); }
    // The advert-free, then the wide-screen variant of a top-level layout name.
    std::string ResolveLayoutName(const std::string& path);
    // The wide-screen variant alone (for included files).
    std::string ResolveWideScreenName(const std::string& path);
    // Whether a layout file of that path exists where layouts are read from.
    bool LayoutFileExists(const std::string& path) const { return fileExists && fileExists(path); }

    // Called by every window's destructor: drops it from the pending list, and deletes pending windows
    // that were to become its children.
    void OnWindowDeleted(hxCWindow* window);

    // Layout names and window names the manager knows.
    static const char* const kRootWindowName;
    static const char* const kScreenFadeName;
    static const char* const kNoAdvertsMarker;

  private:
    hxCWindow* OpenTokens(hxCLayoutTokeniser& tokeniser, const std::string& fileName, bool modal,
                          hxCWindow* parent);
    void PlaceUnder(hxCWindow* window, hxCWindow* target);

    std::shared_ptr<hxIScene> scene;                        // every GUI sprite lives in it
    std::unique_ptr<hxIGuiSpriteSource> spriteSource;       // makes the windows' sprites
    hxCWindow* root = nullptr;                              // owned; also in core registry slot 3
    bool updating = false;                                  // the GUI update is running
    bool dispatchingInput = false;                          // an input event is being handed out
    bool inputBlocked = false;                              // mouse and keys stop before any window
    std::vector<std::pair<hxCWindow*, hxCWindow*>> pending; // (window, target parent); windows owned
    hxCLayoutTokeniser::FileReader readFile;                // reads a layout file whole
    FileExistsFunction fileExists;                          // tells whether a data file exists
    std::function<void()> openLayoutHook;                   // runs first in OpenLayout
};
