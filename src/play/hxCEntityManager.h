#pragma once
// The entity manager: owns every entity of the scene being played, grouped into scene groups (the main
// picture and its close-ups); sets entities up from their layer names, keeps the act number and the
// act-to-next-level table, shows the group being viewed, updates it every frame, turns pointer input into
// play on the topmost entity under the pointer, decides when the scene's work is done, and writes and reads
// the scene's whole state as save text. One exists per game level.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entity/hxCPendingStory.h"
#include "entity/hxCSceneGroup.h"
#include "entity/hxICursorControl.h"
#include "entity/hxIFnrComponentAction.h"
#include "entity/hxIRoundEndSequence.h"
#include "hog/hxCFlyingItem.h"
#include "hog/hxCLevelView.h"
#include "platform/hxIPlatform.h"

class hxCAttributeSet;
class hxCGUI;
class hxCHeldItemController;
class hxCMiniGameController;
class hxCHintManager;
class hxCMapMarks;
class hxCDataFile;
class hxCTutorialManager;
class hxCSaveText;
struct FncForEachComponent;

class hxCEntityManager {
  public:
    // The save-text line that ends the level variables, and the one that ends an entity record.
    static constexpr const char* kNextLevelEnd = "nextLevEnd";
    static constexpr const char* kEntityEndLine = "*ENT*";
    static constexpr const char* kEntityRecordEnd = "*ENT*\n";
    // The name of the layer that starts a close-up.
    static constexpr const char* kBackgroundName = "Background";
    // Act-to-next-level keys "ACT<n>NextLev" are read for n below this.
    static constexpr int kNextLevelKeyCount = 30;
    // The name marker of a blocking layer: it only absorbs clicks.
    static constexpr const char* kBlockingMarker = "BLK-";
    // The scene script of the map, and its exit area.
    static constexpr const char* kMapScript = "scenes/map/map.lua";
    // The message shown when a scene's file names no scene after the act just finished and none can be told.
    static constexpr const char* kNoWayOnMessageKey = "noWayOn";
    static constexpr const char* kMapExitName = "NAVIN-exit";
    // The map's marker of the place the player came from.
    static constexpr const char* kMapMarkerName = "ANM-myPos";

    // The lock-collect rule, reached by lock components through their collect action.
    struct FnrLockCollectAction : hxIFnrComponentAction {
        explicit FnrLockCollectAction(hxCEntityManager& manager) : manager(manager) {}
        void operator()(hxIEntity& lock) override { manager.OnLockCollected(lock); }
        hxCEntityManager& manager;
    };

    // scenePath: the scene file the level was loaded from; parameters: the level's parameter table, which
    // must outlive the manager; actNumber: the act the level was created for.
    hxCEntityManager(std::string scenePath, const hxCAttributeSet& parameters, uint32_t actNumber);
    hxCEntityManager(const hxCEntityManager&) = delete;
    hxCEntityManager& operator=(const hxCEntityManager&) = delete;

    // per frame and state
    virtual void Update(uint32_t elapsedMs);
    // Restores the scene's state: the extra data, the act number, the level variables, then the entity
    // records. A new group starts with the first entity and with every entity named "Background". A record
    // naming a component type nobody registered, or one that ends before its components are read, is dropped
    // with a diagnostic naming the scene; the other records are restored.
    virtual void Load(hxCSaveText& text);
    // Writes the extra data, the act number, the level variables and every entity record, group by group.
    virtual void Save(hxCSaveText& text);
    // Shows the current group (over the main picture when the close-up does not fill the screen), re-checks
    // the act after a restore, rebuilds the find list and the inventory bar, and applies the view.
    virtual void EnterCurrentScene();

    // making entities
    // Hook before an entity is created; does nothing.
    virtual void OnCreateEntity(const std::string& name, const std::string& folder) {}
    // The entity factory's entity for the layer name, appended to the last group when it has this id, else to
    // a new group with this id; none when the factory makes nothing.
    virtual hxIEntity* CreateEntityInGroup(const std::string& name, int32_t groupId,
                                           const std::string& folder);
    // Sets up the most recently created entity from its layer name's markers, then calls Init on its
    // components.
    virtual void SetUpEntity(const std::string& name, const std::string& folder);
    // Takes every picture of the scene out of the scene, then destroys every entity.
    virtual ~hxCEntityManager();

    // hooks
    virtual void OnUpdate(uint32_t elapsedMs) {}
    // The round-end sequence's frame: the installed sequence runs it; without one the round passes straight
    // to its hand-over and end.
    virtual void UpdateRoundEnd(uint32_t elapsedMs);
    // A message for the player (a lock clicked with an empty hand, a wrong item): the localised text of the
    // key. Written to the output until the hint dialogue shows it.
    virtual void ShowMessage(const std::string& key);
    virtual void SaveExtra(hxCSaveText& text) {}
    virtual void LoadExtra(hxCSaveText& text) {}

    // the level's services (none in a level without them)
    void SetGUI(hxCGUI* newGui);
    hxCGUI* GetGUI() const { return gui; }
    void SetCursorControl(hxICursorControl* cursors) { cursorControl = cursors; }
    // Installs the round-end sequence; without one the round passes straight to its hand-over and end.
    void SetRoundEndSequence(std::unique_ptr<hxIRoundEndSequence> sequence) {
        roundEnd = std::move(sequence);
    }
    hxIRoundEndSequence* GetRoundEndSequence() const { return roundEnd.get(); }
    // The round-end sequence's state (0 idle, 15 finished).
    int GetRoundEndState() const;
    hxCHeldItemController& GetHeldItems() { return *heldItems; }
    hxCMiniGameController& GetMiniGameController() { return *miniGames; }
    hxCHintManager& GetHints() { return *hints; }
    hxCTutorialManager& GetTutorial() { return *tutorial; }

    // pointer input, forwarded by the level; nothing happens without a current group
    void OnMouseDown(const hxSPoint& point);
    void OnMouseMove(const hxSPoint& point);
    // The click: the held item, blocking layers, sub-scenes, navigation, locks and collecting.
    void OnMouseUp(const hxSPoint& point);
    // The hit test's alpha threshold for the pointer: a pixel at least this opaque (in the hit mask, or in
    // the picture where there is none) is part of the entity.
    static constexpr int kPointerAlphaThreshold = 128;

    // play
    // Collects an entity as a click would: the collect sequence, its flying item and the inventory pick-up.
    // True when a new item is now in the hand.
    bool CollectAsClicked(hxIEntity& entity);
    // Marks the completion check pending when no entity of the current group is unfinished.
    void CheckGroupDone();
    // True when no group of the scene holds an unfinished entity for the current act.
    bool IsEveryGroupDone() const;
    // Whether the group on screen has nothing left to find or use in this act.
    bool IsCurrentGroupDone() const;
    // Makes the group current, leaving the old one (its pictures go), and enters it.
    void ChangeGroup(int32_t groupId);
    // The lock-collect rule: the inventory items of the current group that a "+" lock names are collected.
    void OnLockCollected(hxIEntity& lock);
    // The sub-scene test of showing: a sub-scene area is shown only in the group it belongs to.
    bool IsSubSceneAreaShown(const hxIEntity& entity) const;
    // The view's rates for the next update (each -1 to 1), set by the level's keys; a rate of 0 leaves the
    // one already set for that axis.
    void SetViewRates(float zoom, float panX, float panY);
    const hxCLevelView& GetView() const { return view; }
    // Draws every sprite of every group through the view.
    void ApplyView();
    // The view becomes the whole of the current group's first picture again, and is applied.
    void ResetView();
    size_t GetFlyingItemCount() const { return flyingItems.size(); }
    // A layer kind whose component class nobody registered is reported once per scene.
    void ReportUnbuiltKind(const std::string& layerName);

    // groups and entities
    hxCSceneGroup* GetCurrentGroup();
    int32_t GetCurrentGroupId() const { return currentGroup; }
    void SetCurrentGroupId(int32_t groupId) { currentGroup = groupId; }
    const std::vector<hxCSceneGroup>& GetGroups() const { return groups; }
    // The groups for the play rules that reorder a group's entities (a picked-up jigsaw piece goes on top).
    std::vector<hxCSceneGroup>& GetGroupsForPlay() { return groups; }
    // The first entity, over all groups in order, whose "name" attribute equals name.
    hxIEntity* FindEntityByName(const std::string& name) const;
    // The topmost entity of the current group, other than excluded, that one of its mouse-over components
    // says is under the point; mode is the hit test's alpha threshold.
    hxIEntity* GetEntityUnderPoint(const hxSPoint& point, int mode, const hxIEntity* excluded) const;
    // Reads one entity record (the component records up to "*ENT*"); none, after a diagnostic naming where
    // it comes from, when it names an unknown component or ends inside one.
    static std::unique_ptr<hxIEntity> ReadEntityRecord(std::string_view record, int recordNumber,
                                                       const std::string& where);
    // Applies the action to every component of every entity, group by group.
    void ForEachEntityComponent(FncForEachComponent& action);

    // showing
    // Adds the entity's pictures to the scene when none of its collectables is collected, its act trigger
    // accepts the act, it is not unlinked and, for a sub-scene area, the sub-scene test accepts it.
    void ShowEntity(hxIEntity& entity);
    // Takes every picture of the entity out of the scene.
    static void HideEntity(hxIEntity& entity);
    void SetEntityShown(hxIEntity& entity, bool shown, bool inCurrentGroup);

    // acts
    // Copies the non-empty "ACT<n>NextLev" parameters into the level variables (a fresh start of the level).
    void ReadNextLevelTable();
    // Moves to the next act; when the act-to-next-level table names a scene for the act that ended, the level
    // is leaving and, with requestScene, the HOG core is asked for that scene.
    void AdvanceAct(bool requestScene = true);
    uint32_t GetActNumber() const { return actNumber; }
    void SetActNumber(uint32_t act) { actNumber = act; }
    // The act re-check after a restore whose saved act was older than the level's (runs on entering).
    void SetActRecheckPending(bool on) { actRecheckPending = on; }
    bool IsActIntroPending() const { return actIntroPending; }
    // The opening conversation has been offered (started, or found missing): it is owed no longer.
    void ClearActIntroPending() { actIntroPending = false; }
    bool IsActRecheckPending() const { return actRecheckPending; }
    bool IsLeaving() const { return leaving; }
    // The scene the table named when the level started leaving; empty otherwise.
    const std::string& GetNextLevel() const { return nextLevel; }
    const std::map<std::string, std::string>& GetLevelVariables() const { return levelVariables; }
    bool IsCompletionCheckPending() const { return completionCheckPending; }
    // Whether the current act had nothing left to do when its scene was first entered: a scene entered again
    // after its last act (through the map or a door), or restored with its work done, shows its picture and
    // starts no round end. A puzzle played for the first time that starts solved ends its round instead.
    bool IsActDoneOnEntry() const { return actDoneOnEntry; }
    // Whether the scene's last act that leads elsewhere ("ACT<n>NextLev") lies before the current act.
    bool IsPastLastAct() const;

    const std::string& GetScenePath() const { return scenePath; }
    const hxCAttributeSet& GetParameters() const { return parameters; }

    // What the story still owes the player, saved with the scene and read back by Load. The opening
    // conversation's entry is written from the act intro flag; the level fills in the rest before saving.
    hxCPendingStory& GetPendingStory() { return pendingStory; }
    // Called once an act has ended and the next one begun (the act advanced, the round end idle again),
    // before the next act's opening conversation is offered: the level saves the player's progress.
    void SetActChangedHandler(std::function<void()> handler) { actChanged = std::move(handler); }

    // The round's end: input unblocked, the act advanced and re-evaluated, the scene shown again for the
    // new act unless the level is leaving. Without requestScene neither the next scene is asked for nor the
    // scene shown again.
    void FinishRoundEnd(bool requestScene = true);
    // The level is torn down while its round end runs (neither idle nor finished): the round ends at once as
    // if it had finished, without showing the scene again or asking for the next one (the application is
    // already on its way elsewhere; the level records the next scene as the player's location). Answers
    // the state the round end was in, or idle when none was running.
    int FinishRoundEndOnLeaving();

  private:
    // The round-end sequence's frame when none is installed: the hand-over, then the end.
    void UpdateDefaultRoundEnd();
    void StartRoundEnd();
    void SetRoundEndState(int state);
    void AdvanceFlyingItems(uint32_t elapsedMs);
    // After a group change: items of the groups on the screen go on fading, the others are finished.
    void RefreshFlyingItems(bool mainPictureShown);
    void UpdateView(uint32_t elapsedMs);
    // Uses the held item on what lies under the pointer; true when it opened a lock.
    bool UseHeldItemOnScene(const hxSPoint& point);
    void ShowWrongItemMessage(hxIEntity& lock, hxIEntity& item);
    // The unlock animation and particles named by the lock's name, where their files exist.
    void StartUnlockEffects(hxIEntity& lock);
    // The map scene: the exit leads back, areas to unvisited places are hidden.
    void PrepareMapScene();
    // The map scene: each place shown is marked with the work left there and whether the player came from it.
    void MarkMapPlaces(const std::string& previousLocation, const hxCDataFile* playerFile);
    hxIEntity* GetLastEntity() const;
    // Whether any "ACT<n>NextLev" of the level leads elsewhere; lastAct gets the highest such n.
    bool LeadsAway(uint32_t& lastAct) const;
    // Whether the act just begun can have nothing to do: the act before it named no next scene, no later act
    // names one, and no picture is marked for it. A damaged parameter file that lost a line does that.
    bool IsLinkLost() const;
    // The one scene that nothing leads to, kept in the table under the finished act's key (and so saved); or,
    // when no single scene fits, the player is told the map leads on and the table's end is answered.
    std::map<std::string, std::string>::iterator FindSceneAfterLostLink(const std::string& key);

    std::string scenePath;                             // the scene file the level was loaded from
    std::map<std::string, std::string> levelVariables; // "ACT<n>NextLev" -> scene name; saved
    const hxCAttributeSet& parameters;                 // the level's parameter table (not owned)
    uint32_t actNumber;                                // the current act; saved
    int32_t currentGroup = 0;                          // id of the scene group being viewed
    std::vector<hxCSceneGroup> groups;                 // every entity of the scene, group by group
    bool completionCheckPending = false;               // the current group may have been finished
    bool leaving = false;                              // an act change asked for another level
    bool leavingPrepared = false;     // the mini-game groups were gathered again for the level being left
    bool actIntroPending = true;      // the act's opening conversation is still to be offered
    bool actRecheckPending = false;   // the saved act was older than the level's act
    bool actEntered = false;          // the current act's scene has been entered
    bool actDoneOnEntry = false;      // nothing was left to do in the act when its scene was first entered
    bool firstVisit = true;           // neither restored from a save nor past a round end in this level
    std::string nextLevel;            // the scene asked for when leaving
    hxCPendingStory pendingStory;     // what the story owes the player (saved; read back on restoring)
    std::function<void()> actChanged; // the level's save once an act has changed, or none
    hxCGUI* gui = nullptr;            // the in-game GUI, or none (not owned)
    hxICursorControl defaultCursorControl;                      // used while no cursor manager is given
    hxICursorControl* cursorControl = &defaultCursorControl;    // the cursor manager (not owned)
    std::unique_ptr<hxCMiniGameController> miniGames;           // the scene's mini-game pieces
    std::unique_ptr<hxIRoundEndSequence> roundEnd;              // the installed round-end sequence, or none
    int defaultRoundEndState = hxIRoundEndSequence::kIdleState; // the state while none is installed
    std::unique_ptr<hxCHeldItemController> heldItems; // the hand, the inventory and the pending items
    std::unique_ptr<hxCHintManager> hints;            // the hint ring, the hinted targets and messages
    std::unique_ptr<hxCTutorialManager> tutorial;     // the tutorial's steps
    std::unique_ptr<hxCMapMarks> mapMarks;            // the map's marks on its places, on the map only
    std::vector<hxCFlyingItem> flyingItems;           // found items still fading
    hxCLevelView view;                                // zoom and pan of the current group
    float zoomRate = 0.0f;                            // view rates for the next update, -1 to 1
    float panRateX = 0.0f;
    float panRateY = 0.0f;
    float viewScale = 1.0f;   // the view's scale as last applied to the sprites
    float viewOffsetX = 0.0f; // screen pixels, as last applied
    float viewOffsetY = 0.0f;
    std::vector<std::string> reportedKinds;        // layer kinds already reported as unbuilt in this scene
    FnrLockCollectAction lockCollectAction{*this}; // registered with the lock components
};
