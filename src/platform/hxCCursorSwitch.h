#pragma once
// The platform cursor's custom-cursor switch: the game's own pointer (on) or the system's (off). The options
// menu and start-up set it from the "customCursor" setting; the quit confirmation turns it off. The cursor
// manager carries it out: it installs its handler when it is made (and is handed the present state at
// once) and removes it when it goes. Without a handler the switch only remembers.

#include <functional>

class hxCCursorSwitch {
  public:
    using Handler = std::function<void(bool customCursor)>;

    static void SetCustomCursor(bool on);
    static bool IsCustomCursor();
    // Installs the handler that shows the chosen pointer (none: remove it).
    static void SetHandler(Handler handler);

  private:
    struct State {
        bool customCursor = true; // the initial value of the setting
        Handler handler;          // the cursor manager's, or none
    };
    static State& GetState();
};
