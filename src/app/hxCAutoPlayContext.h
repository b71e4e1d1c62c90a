#pragma once
// What the auto-player's strategies see and do. Sight: the window tree, the level being played, its entities
// and the game's own hit test, so that every click is aimed at a pixel where the game finds the wanted
// thing. The hand: clicks, pointer moves and typed text, queued as input events for the next frames, the
// same events a player's mouse and keyboard make. Every action is printed as one line
// "autoplay: <screen>: <what it did>".

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/hxIPlatform.h"

class hxCButton;
class hxCEntityManager;
class hxCHOGGameLevel;
class hxCWindow;
class hxCWindowManager;
class hxIEntity;

class hxCAutoPlayContext {
  public:
    // Where the events go; the engine's queue by default (tests may collect them).
    struct Event {
        int kind = 0;
        int value = 0;
        hxSPoint point; // screen point for pointer events
    };
    using EventSink = std::function<void(const Event& event)>;
    explicit hxCAutoPlayContext(EventSink sink = {});

    // time and pacing
    // Called by the auto-player once per update: game time advances and the next queued frame's events go
    // out.
    void Advance(uint32_t elapsedMs);
    uint64_t GetGameTime() const { return gameTimeMs; }
    // True while queued events are still to go out, or the pause after the last action runs.
    bool IsBusy() const;
    // No further action for this many milliseconds after the queued events.
    void Rest(uint32_t ms);
    // The pause after every action, so that the game shows its answer before the next one.
    static constexpr uint32_t kSettleMs = 160;

    // the hand
    // A pointer move, press and release at the point; the line names the screen and what is clicked.
    void Click(const std::string& screen, const std::string& what, hxSPoint at);
    // A pointer move to the point, without a click.
    void MoveTo(hxSPoint at);
    // Typed text, one character per frame.
    void Type(const std::string& screen, const std::string& text);
    // Prints "autoplay: <line>".
    static void Say(const std::string& line);

    // sight
    hxCWindowManager* GetWindows() const;
    // The window of that name that is not about to close, or none.
    hxCWindow* FindWindow(const std::string& name) const;
    // The named button inside the window when it takes a click now (enabled, not still filling), or none.
    hxCButton* FindReadyButton(hxCWindow* window, const std::string& buttonName) const;
    // True when the screen fade runs, input is blocked, or windows are still to be attached.
    bool IsScreenChanging() const;
    // The level being played and its entity manager, or none.
    hxCHOGGameLevel* GetLevel() const;
    hxCEntityManager* GetEntities() const;
    // True when the level takes the player's clicks: loaded, not paused, no round end running, and no modal
    // window above it, and the screen fade does not cover it.
    bool IsLevelInFront() const;
    // A screen point where the game's pointer lookup finds the entity in its current group (the entity's
    // picture is searched, centre first), other than over the in-game bar; none when no pixel of it can be
    // clicked. excluded is left out of the lookup (the held item).
    std::optional<hxSPoint> FindPointOn(const hxIEntity& entity, const hxIEntity* excluded = nullptr) const;
    // A point of the picture, other than over the in-game bar, where the game's pointer lookup finds nothing
    // (a click there is a miss, which puts a held item back); excluded is left out of the lookup.
    std::optional<hxSPoint> FindFreePoint(const hxIEntity* excluded = nullptr) const;
    // A point of the entity's picture where the test holds, centre first; none when none does.
    static std::optional<hxSPoint> SearchPicture(const hxIEntity& entity,
                                                 const std::function<bool(const hxSPoint&)>& hits);
    // The entity's "name" attribute.
    static std::string NameOf(const hxIEntity& entity);
    // The entities of the level's current group, bottom to top.
    std::vector<hxIEntity*> CurrentGroupEntities() const;

  private:
    void Send(const Event& event);
    EventSink sink;
    std::deque<std::vector<Event>> frames; // events still to go out, one entry per frame
    uint64_t gameTimeMs = 0;
    uint64_t restUntilMs = 0; // no action before this game time
    uint32_t restAfterMs = 0; // the pause that starts once the queued events are out
};
