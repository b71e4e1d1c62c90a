#pragma once
// The entity manager: owns every entity of the scene being played, grouped into scene groups (the main
// picture and its close-ups); sets entities up from their layer names, keeps the act number and the
// act-to-next-level table, shows the group being viewed, updates it every frame, finds the topmost entity
// under the pointer, and writes and reads the scene's whole state as save text. One exists per game level.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entity/hxCSceneGroup.h"
#include "platform/hxIPlatform.h"

class hxCAttributeSet;
class hxCMiniGameController;
class hxCRoundEndSequence;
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
    // Shows the current group (over the main picture when the close-up does not fill the screen).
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
    virtual ~hxCEntityManager();

    // hooks for the title
    virtual void OnUpdate(uint32_t elapsedMs) {}
    virtual void SaveExtra(hxCSaveText& text) {}
    virtual void LoadExtra(hxCSaveText& text) {}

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
    // Applies the action to every component of every entity, group by group.
    void ForEachEntityComponent(FncForEachComponent& action);

    // showing
    // Adds the entity's pictures to the scene unless it is unlinked.
    void ShowEntity(hxIEntity& entity);
    void SetEntityShown(hxIEntity& entity, bool shown, bool inCurrentGroup);

    // acts
    // Copies the non-empty "ACT<n>NextLev" parameters into the level variables (a fresh start of the level).
    void ReadNextLevelTable();
    // Moves to the next act; when the act-to-next-level table names a scene for the act that ended, the level
    // is leaving.
    void AdvanceAct();
    uint32_t GetActNumber() const { return actNumber; }
    void SetActNumber(uint32_t act) { actNumber = act; }
    bool IsActIntroPending() const { return actIntroPending; }
    bool IsActRecheckPending() const { return actRecheckPending; }
    bool IsLeaving() const { return leaving; }
    // The scene the table named when the level started leaving; empty otherwise.
    const std::string& GetNextLevel() const { return nextLevel; }
    const std::map<std::string, std::string>& GetLevelVariables() const { return levelVariables; }
    bool IsCompletionCheckPending() const { return completionCheckPending; }

    // mini-games and the round end
    hxCMiniGameController& GetMiniGameController() { return *miniGames; }
    hxCRoundEndSequence& GetRoundEndSequence() { return *roundEnd; }
    // The completion check becomes pending when no entity of the current group is unfinished.
    void CheckGroupDone();

    const std::string& GetScenePath() const { return scenePath; }
    const hxCAttributeSet& GetParameters() const { return parameters; }

  private:
    hxIEntity* GetLastEntity() const;
    // Reads one entity record; none (after a diagnostic) when it is damaged.
    std::unique_ptr<hxIEntity> LoadEntity(std::string_view record, int recordNumber);

    std::string scenePath;                             // the scene file the level was loaded from
    std::map<std::string, std::string> levelVariables; // "ACT<n>NextLev" -> scene name; saved
    const hxCAttributeSet& parameters;                 // the level's parameter table (not owned)
    uint32_t actNumber;                                // the current act; saved
    int32_t currentGroup = 0;                          // id of the scene group being viewed
    std::vector<hxCSceneGroup> groups;                 // every entity of the scene, group by group
    bool completionCheckPending = false;               // the current group may have been finished
    bool leaving = false;                              // an act change asked for another level
    bool actIntroPending = true;    // the act's opening conversation is still to be offered
    bool actRecheckPending = false; // the saved act was older than the level's act
    std::string nextLevel;          // the scene asked for when leaving

    std::unique_ptr<hxCMiniGameController> miniGames; // the level's mini-game pieces
    std::unique_ptr<hxCRoundEndSequence> roundEnd;    // runs once the level has no work left
};
