#pragma once
// The play rules that tie entities to the find list: building the list when a group is entered, a
// collecting click, which entities are still to find, the asked-item choice at a fresh start and the
// re-evaluation of candidates when the act changes.

#include <cstddef>

class hxCEntityManager;
class hxCFindList;
class hxIEntity;
struct hxCSceneGroup;

class hxCCollecting {
  public:
    // the find list
    // Drops every entry, then adds each list entity of the current group active for the act and marks the
    // collected ones found; then the list mode is refreshed.
    static void BuildList(hxCEntityManager& manager, hxCFindList& list);

    // a collecting click
    // False for an entity without a collectable; otherwise collects it and answers true.
    static bool TryCollect(hxIEntity& entity, hxCFindList* list);
    // Marks every collectable of the entity collected, takes its picture out of the scene unless it has
    // the "remain" attribute, and strikes it off the list.
    static void Collect(hxIEntity& entity, hxCFindList* list);

    // what is left to do
    static bool IsListItemForAct(const hxIEntity& entity, int act);
    static bool IsUnfinished(const hxIEntity& entity, int act, bool listFlag);
    // True when no entity of the group is unfinished.
    static bool IsGroupDone(const hxCSceneGroup& group, int act);

    // asked items
    // At a fresh start: for each group, activates whole kinds of candidates as the capacity allows.
    static void ChooseAskedItems(hxCEntityManager& manager, size_t capacity);
    // After an act change: swaps the candidates of each group for the new act; true when the current
    // group received new items.
    static bool ReevaluateActs(hxCEntityManager& manager, const hxCFindList* list);
};
