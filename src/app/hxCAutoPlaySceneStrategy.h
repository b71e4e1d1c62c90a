#pragma once
// A hidden-object picture (the main picture, or one of its close-ups): what a player does there, in order:
// uses the item in the hand on the lock it opens, or puts it back when no lock in view takes it; takes a bar
// item or an instant tool into the hand when a lock of this picture takes it; clicks every item still to
// find; enters a close-up that holds something to do (from the main picture) or leaves the close-up once
// nothing is left in it; with nothing at all left in the scene, walks through a navigation area to a scene
// not played yet. Locks are matched with items by the game's own rule ("PRE-<item>-<lock>").

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/hxIAutoPlayStrategy.h"
#include "platform/hxIPlatform.h"

class hxIEntity;
class hxCEntityManager;
struct hxCSceneGroup;

class hxCAutoPlaySceneStrategy : public hxIAutoPlayStrategy {
  public:
    // closeUp: this strategy plays the close-ups (groups other than 0); otherwise the main picture.
    explicit hxCAutoPlaySceneStrategy(bool closeUp) : closeUp(closeUp) {}
    std::string GetScreenName(hxCAutoPlayContext& context) override;
    bool IsInFront(hxCAutoPlayContext& context) override;
    bool Play(hxCAutoPlayContext& context) override;

    // Whether the entity is still to be collected by a click (an item to find, an inventory item, a hot
    // spot); locks and instant tools are not.
    static bool IsToCollect(const hxIEntity& entity);
    // Whether the entity can show in the act (its act trigger accepts it, it is not waiting to be revealed).
    static bool CanShowInAct(const hxIEntity& entity, int act);

  private:
    bool UseHeldItem(hxCAutoPlayContext& context, hxIEntity& held);
    // A held item that opens no lock in view goes back by a click on an empty spot of the picture.
    bool PutBack(hxCAutoPlayContext& context, hxIEntity& held);
    bool TakeItemForALock(hxCAutoPlayContext& context);
    bool CollectSomething(hxCAutoPlayContext& context);
    bool ChangeCloseUp(hxCAutoPlayContext& context);
    bool WalkOn(hxCAutoPlayContext& context);
    // A lock of the current group that the item opens and a click can reach.
    hxIEntity* FindLockFor(hxCAutoPlayContext& context, const hxIEntity& item, std::optional<hxSPoint>& at);
    // Whether a group other than the current one holds something to find or a lock a bar item opens.
    bool GroupHasWork(hxCEntityManager& entities, const hxCSceneGroup& group);
    // Changes whenever anything is found, used or received: close-ups found empty are tried again then.
    static int ProgressToken(hxCEntityManager& entities);

    bool closeUp;
    std::map<int32_t, int> emptyCloseUps; // close-up number -> progress token when it was found empty
    std::set<std::string> playedScenes;   // scene names played in this run
};
