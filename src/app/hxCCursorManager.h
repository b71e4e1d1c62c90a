#pragma once
// The cursor manager, owned by the application object: it owns the cursor, chooses the cursor kind from the
// entity under the pointer (a data table from component type to kind), shows the roll-over name of an
// inventory item, records where the pointer really is, and runs the click penalty: missed clicks in a
// hidden-object scene are counted, too many too quickly crack the screen (a modal overlay that swallows
// clicks) and turn the pointer into a shaking penalty cursor until the count has decayed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entity/hxICursorControl.h"
#include "platform/hxICursor.h"
#include "platform/hxIPlatform.h"

class hxIEntity;
class hxCGUI;
class hxCWindow;

class hxCCursorManager : public hxICursorControl {
  public:
    // One key of a shake track: time into the cycle (ms) and the offset (pixels per charged click).
    struct SShakeKey {
        uint32_t timeMs;
        float offset;
    };
    // One row of the kind table: the component type (its type hash) and the cursor kind it shows.
    struct SKindRow {
        uint32_t componentType;
        unsigned kind;
    };
    // Where time and the player's mode come from (the application's running time and the current player's
    // casual mode unless a test gives its own).
    using Clock = std::function<uint64_t()>;
    using CasualModeQuery = std::function<bool()>;

    // cursor: none makes the platform's cursor (NewCursor); the roll-over dialogue is opened once.
    explicit hxCCursorManager(std::shared_ptr<hxICursor> cursor = nullptr, Clock clock = nullptr,
                              CasualModeQuery casualMode = nullptr);
    ~hxCCursorManager() override;
    hxCCursorManager(const hxCCursorManager&) = delete;
    hxCCursorManager& operator=(const hxCCursorManager&) = delete;

    // click penalty
    // A click that hit nothing in a scene: counted up to the maximum, with its time.
    void RegisterMissedClick() override;
    // Casual or challenge figures, the crack closed, the count cleared, the cursor back at the pointer.
    void ResetClickTracking();
    // One charge less once a click window has passed since the last click or decay; at or below the
    // threshold the whole charge is forgiven.
    void DecayClicks() override;
    // Cracks the screen when the count passes the threshold; mends it when it has fallen back.
    void UpdateScreenCrack() override;
    // While the penalty cursor shows: the cursor swings around the pointer, wider the more is charged.
    void ShakeCursor() override;

    // pointer
    void OnPointerMoved(hxSPoint point);
    void OnPointerLeft();
    // No entity under the pointer: the default cursor (unless the penalty cursor shows), no roll-over.
    void ResetHover();
    // The cursor kind of the entity under the pointer (gui: the in-game GUI, whose find list decides whether
    // collectables show the hand).
    void ShowEntityCursor(hxIEntity* entity, hxCGUI* gui);
    // The roll-over dialogue with the entity's display name, 55 pixels above the entity's picture.
    void ShowRollOver(hxIEntity& entity);

    // what the entity manager asks (the in-game GUI is the current level's)
    void ShowEntityCursor(hxIEntity* entity) override;
    void ShowHeldCursor() override;
    void ResetCursor() override { ResetHover(); }
    void ShowItemRollOver(hxIEntity& item) override { ShowRollOver(item); }
    int GetCursorKind() const override { return static_cast<int>(cursor->GetKind()); }

    // per frame (the application): the cursor's own animation, and its drawing after everything else
    void Update(int elapsedMs);
    void Draw();
    // The player's "customCursor" setting: software cursors when on.
    void SetCustomCursor(bool on);

    // questions
    hxICursor& GetCursor() { return *cursor; }
    unsigned GetClickCount() const { return count; }
    unsigned GetClickThreshold() const { return clickThreshold; }
    unsigned GetMaximumCount() const { return maximumCount; }
    int GetClickWindowMs() const { return clickWindowMs; }
    uint64_t GetLastClickTime() const { return lastClickTimeMs; }
    hxSPoint GetRecordedPosition() const { return recordedPosition; }
    bool IsRollOverShown() const { return rollOverShown; }
    const hxIEntity* GetCurrentEntity() const { return currentEntity; }

    // The kind an entity's components ask for, with its variant (the navigation direction); false when the
    // cursor is to stay as it is (a skill item already collected, an item while the find list is empty).
    static bool ChooseKind(const hxIEntity& entity, bool findListEmpty, unsigned& kind, unsigned& variant);
    // The kind table (component type -> kind), read in order.
    static const std::vector<SKindRow>& KindTable();
    // A shake track evaluated at time t (ms): t modulo the last key's time, linear between keys.
    static float EvaluateTrack(const std::vector<SShakeKey>& track, uint32_t timeMs);
    // How the navigation direction (0 north ... 7 north-west, 8 in) of an entity is read; 0 without one.
    static void SetNavigationDirectionReader(std::function<unsigned(const hxIEntity&)> reader);

    static constexpr const char* kRollOverLayout = "gui/layouts/game/rollOverDialogue.txt";
    static constexpr const char* kRollOverText = "rollOverText";
    static constexpr int kRollOverHeightAbove = 55;       // pixels above the item's centre
    static constexpr const char* kBackOutMarker = "SUB0"; // an area leading back out of a close-up
    // click penalty figures: casual and challenge
    static constexpr int kCasualClickWindowMs = 650;
    static constexpr unsigned kCasualClickThreshold = 6;
    static constexpr int kChallengeClickWindowMs = 950;
    static constexpr unsigned kChallengeClickThreshold = 1;
    static constexpr unsigned kMaximumAboveThreshold = 5;

  private:
    uint64_t Now() const;
    void HideRollOver();

    hxIEntity* currentEntity = nullptr; // the entity whose kind shows, or none (not owned)
    hxCWindow* rollOver = nullptr;      // the roll-over dialogue (owned by the window tree), or none
    bool rollOverShown = false;
    int clickWindowMs = kCasualClickWindowMs;
    unsigned clickThreshold = kCasualClickThreshold;
    unsigned maximumCount = kCasualClickThreshold + kMaximumAboveThreshold;
    unsigned count = 0;           // missed clicks currently charged
    uint64_t lastClickTimeMs = 0; // running time of the last click or decay; 0 = none
    hxSPoint recordedPosition{0, 0};
    std::vector<SShakeKey> xShake; // 200 ms cycle, +-10 pixels
    std::vector<SShakeKey> yShake; // 800 ms cycle, +-20 pixels
    std::shared_ptr<hxICursor> cursor;
    Clock clock;
    CasualModeQuery casualMode;
};
