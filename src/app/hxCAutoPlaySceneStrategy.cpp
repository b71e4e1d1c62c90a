/*
 * Plays a hidden-object scene, either the main picture or a close-up as the closeUp flag says, one
 * click per call. Play records the scene as played, then tries in order: using or putting back a
 * held item, taking an item that opens a lock here, collecting an item, moving between the main
 * picture and close-ups, and, from the main picture, walking to a scene not yet played. Progress
 * is measured by a token over collected and held items, so a close-up marked empty is tried again
 * once that token changes.
 */
#include "app/hxCAutoPlaySceneStrategy.h"

#include "app/hxCAutoPlayContext.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxIBoomerangComponent.h"
#include "entity/hxIMouseOverComponent.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryBar.h"
#include "hog/hxCLockComponent.h"
#include "hog/hxCNavigationComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHeldItemController.h"

namespace {
// The collectable is found among the entity's mouse-over components by dynamic type; the first
// match wins.
hxCCollectableComponent* CollectableOf(const hxIEntity& entity) {
    for (hxIMouseOverComponent* component : entity.GetMouseOverComponents())
        if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
            return collectable;
    return nullptr;
}

// Any entity with a boomerang component marks the group as a mini-game, so this strategy is not in
// front there.
bool HasMiniGamePieces(const hxCSceneGroup& group) {
    for (const auto& entity : group.entities)
        if (!entity->GetComponentsOf<hxIBoomerangComponent>().empty())
            return true;
    return false;
}

// A lock entity still awaits its item while its lock component is not collected.
bool IsOpenLock(const hxIEntity& entity) {
    auto* lock = entity.GetComponent<hxCLockComponent>();
    return lock != nullptr && !lock->IsCollected();
}
} // namespace

// A close-up name adds the current group id, e.g. "hall close-up 3"; "?" stands for the scene when
// no entity manager exists.
std::string hxCAutoPlaySceneStrategy::GetScreenName(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    const std::string scene =
        entities != nullptr ? hxCHOGGameLevel::SceneNameFromPath(entities->GetScenePath()) : std::string("?");
    if (!closeUp)
        return scene;
    return scene + " close-up " + std::to_string(entities != nullptr ? entities->GetCurrentGroupId() : 0);
}

bool hxCAutoPlaySceneStrategy::IsInFront(hxCAutoPlayContext& context) {
    if (!context.IsLevelInFront())
        return false;
    hxCEntityManager* entities = context.GetEntities();
    hxCSceneGroup* group = entities->GetCurrentGroup();
    // Group id 0 is the main picture and any other id a close-up, so each instance is in front
    // only for the kind its closeUp flag names.
    return (group->id != 0) == closeUp && !HasMiniGamePieces(*group);
}

// Entities with a lock or instant-tool component are left out even when collectable: tools are
// taken only for a lock, and locks receive items.
bool hxCAutoPlaySceneStrategy::IsToCollect(const hxIEntity& entity) {
    hxCCollectableComponent* collectable = CollectableOf(entity);
    return collectable != nullptr && !collectable->IsCollected() &&
           entity.GetComponent<hxCLockComponent>() == nullptr &&
           entity.GetComponent<hxCInstantToolComponent>() == nullptr;
}

// An act trigger with a non-empty value must accept the act, and an entity whose unLinked
// attribute is set never counts.
bool hxCAutoPlaySceneStrategy::CanShowInAct(const hxIEntity& entity, int act) {
    if (const auto* trigger = entity.GetComponent<hxCActTriggerComponent>())
        if (!trigger->GetActValue().empty() && !hxCActTriggerComponent::Accepts(trigger->GetActValue(), act))
            return false;
    const auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes == nullptr || !attributes->GetBool("unLinked");
}

// Packs progress into one number: collected items times 1000, plus inventory size times 10, plus
// pending items. E.g. 4 collected, 2 in the inventory and 1 pending give 4021. Each count changes
// the token only while it stays within its digits.
int hxCAutoPlaySceneStrategy::ProgressToken(hxCEntityManager& entities) {
    int token = 0;
    for (const hxCSceneGroup& group : entities.GetGroups())
        for (const auto& entity : group.entities)
            if (hxCCollectableComponent* collectable = CollectableOf(*entity))
                token += collectable->IsCollected() ? 1 : 0;
    hxCHeldItemController& held = entities.GetHeldItems();
    return token * 1000 + static_cast<int>(held.GetInventory().size() * 10 + held.GetPending().size());
}

// Returns the first lock of the current group that the item can open and that has a clickable
// pixel, and puts that pixel in at. The item is left out of the lookup so a held item under the
// pointer does not hide the lock.
hxIEntity* hxCAutoPlaySceneStrategy::FindLockFor(hxCAutoPlayContext& context, const hxIEntity& item,
                                                 std::optional<hxSPoint>& at) {
    for (hxIEntity* entity : context.CurrentGroupEntities()) {
        if (!IsOpenLock(*entity) || !hxCLockComponent::CanOpen(*entity, item))
            continue;
        at = context.FindPointOn(*entity, &item);
        if (at)
            return entity;
    }
    return nullptr;
}

bool hxCAutoPlaySceneStrategy::UseHeldItem(hxCAutoPlayContext& context, hxIEntity& held) {
    std::optional<hxSPoint> at;
    // at is set whenever a lock is returned, so the dereference below holds.
    hxIEntity* lock = FindLockFor(context, held, at);
    if (lock == nullptr)
        return false;
    context.Click(GetScreenName(context),
                  "use " + hxCAutoPlayContext::NameOf(held) + " on " + hxCAutoPlayContext::NameOf(*lock),
                  *at);
    return true;
}

// With no lock for the held item here, the item is dropped by a click where the lookup finds
// nothing; false when no such point exists.
bool hxCAutoPlaySceneStrategy::PutBack(hxCAutoPlayContext& context, hxIEntity& held) {
    std::optional<hxSPoint> at = context.FindFreePoint(&held);
    if (!at)
        return false;
    context.Click(GetScreenName(context),
                  "put " + hxCAutoPlayContext::NameOf(held) + " back (no lock for it here)", *at);
    return true;
}

// An item is taken only when a lock in this group can use it. Bar items come first, clicked at a
// point of the item's picture where the bar reports that same item. Then come the group's
// uncollected instant tools.
bool hxCAutoPlaySceneStrategy::TakeItemForALock(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    hxCGUI* gui = entities->GetGUI();
    if (gui != nullptr) {
        hxCInventoryBar& bar = gui->GetInventoryBar();
        for (const auto& item : entities->GetHeldItems().GetInventory()) {
            std::optional<hxSPoint> lockAt;
            // Items held but not shown on the bar are skipped.
            if (!bar.HasItem(*item) || FindLockFor(context, *item, lockAt) == nullptr)
                continue;
            const hxIEntity* wanted = item.get();
            std::optional<hxSPoint> at = hxCAutoPlayContext::SearchPicture(
                *item, [&](const hxSPoint& point) { return bar.ItemAt(point, nullptr) == wanted; });
            if (!at)
                continue;
            context.Click(GetScreenName(context),
                          "take " + hxCAutoPlayContext::NameOf(*item) + " from the bar", *at);
            return true;
        }
    }
    for (hxIEntity* entity : context.CurrentGroupEntities()) {
        auto* tool = entity->GetComponent<hxCInstantToolComponent>();
        std::optional<hxSPoint> lockAt;
        if (tool == nullptr || tool->IsCollected() || FindLockFor(context, *entity, lockAt) == nullptr)
            continue;
        if (std::optional<hxSPoint> at = context.FindPointOn(*entity)) {
            context.Click(GetScreenName(context), "take " + hxCAutoPlayContext::NameOf(*entity), *at);
            return true;
        }
    }
    return false;
}

// Clicks the first item still to collect, bottom to top, that has a clickable pixel; the log line
// is just the item's name.
bool hxCAutoPlaySceneStrategy::CollectSomething(hxCAutoPlayContext& context) {
    for (hxIEntity* entity : context.CurrentGroupEntities()) {
        if (!IsToCollect(*entity))
            continue;
        if (std::optional<hxSPoint> at = context.FindPointOn(*entity)) {
            context.Click(GetScreenName(context), hxCAutoPlayContext::NameOf(*entity), *at);
            return true;
        }
    }
    return false;
}

// A group has work when an entity that can show in this act is still to collect, or is a lock that
// a bar item or an uncollected instant tool of the same group can open. Without a GUI, every
// inventory item counts.
bool hxCAutoPlaySceneStrategy::GroupHasWork(hxCEntityManager& entities, const hxCSceneGroup& group) {
    const int act = static_cast<int>(entities.GetActNumber());
    hxCGUI* gui = entities.GetGUI();
    for (const auto& entity : group.entities) {
        if (!CanShowInAct(*entity, act))
            continue;
        if (IsToCollect(*entity))
            return true;
        if (!IsOpenLock(*entity))
            continue;
        for (const auto& item : entities.GetHeldItems().GetInventory())
            if ((gui == nullptr || gui->GetInventoryBar().HasItem(*item)) &&
                hxCLockComponent::CanOpen(*entity, *item))
                return true;
        for (const auto& other : group.entities)
            if (auto* tool = other->GetComponent<hxCInstantToolComponent>())
                if (!tool->IsCollected() && hxCLockComponent::CanOpen(*entity, *other))
                    return true;
    }
    return false;
}

// Runs only after nothing could be taken or collected, so a close-up is first marked empty under
// the current token. An area leading to group 0 is always a candidate. An area leading to a
// close-up is skipped when that close-up was marked empty at the same token or its group has no
// work.
bool hxCAutoPlaySceneStrategy::ChangeCloseUp(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    const int32_t current = entities->GetCurrentGroupId();
    const int token = ProgressToken(*entities);
    if (closeUp)
        emptyCloseUps[current] = token; // nothing left here that a click can reach
    for (hxIEntity* entity : context.CurrentGroupEntities()) {
        auto* area = entity->GetComponent<hxCSubSceneComponent>();
        // Areas leading to the current group itself are skipped.
        if (area == nullptr || area->GetNumber() == current)
            continue;
        const int32_t target = area->GetNumber();
        if (target != 0) {
            auto empty = emptyCloseUps.find(target);
            if (empty != emptyCloseUps.end() && empty->second == token)
                continue;
            const hxCSceneGroup* group = nullptr;
            // The last group with a matching id is used; an id with no group makes the area
            // skipped.
            for (const hxCSceneGroup& candidate : entities->GetGroups())
                if (candidate.id == target)
                    group = &candidate;
            if (group == nullptr || !GroupHasWork(*entities, *group))
                continue;
        }
        if (std::optional<hxSPoint> at = context.FindPointOn(*entity)) {
            context.Click(GetScreenName(context),
                          (target == 0 ? "leave by " : "enter ") + hxCAutoPlayContext::NameOf(*entity), *at);
            return true;
        }
    }
    return false;
}

// Clicks the first navigation entity whose target for the current act names a scene not yet
// played; played scenes are never walked back to by this step.
bool hxCAutoPlaySceneStrategy::WalkOn(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    for (hxIEntity* entity : context.CurrentGroupEntities()) {
        auto* navigation = entity->GetComponent<hxCNavigationComponent>();
        if (navigation == nullptr)
            continue;
        const std::string target =
            hxCHOGGameLevel::SceneNameFromPath(navigation->ResolveTarget(entities->GetActNumber()));
        if (target.empty() || playedScenes.count(target) != 0)
            continue;
        if (std::optional<hxSPoint> at = context.FindPointOn(*entity)) {
            context.Click(GetScreenName(context),
                          "walk to " + target + " by " + hxCAutoPlayContext::NameOf(*entity), *at);
            return true;
        }
    }
    return false;
}

bool hxCAutoPlaySceneStrategy::Play(hxCAutoPlayContext& context) {
    hxCEntityManager* entities = context.GetEntities();
    // The scene is recorded before any move, so WalkOn never leads back to it.
    playedScenes.insert(hxCHOGGameLevel::SceneNameFromPath(entities->GetScenePath()));
    // While an item is held nothing else is tried: the item goes to a lock or back.
    if (hxIEntity* held = entities->GetHeldItems().GetHeldItem())
        return UseHeldItem(context, *held) || PutBack(context, *held);
    return TakeItemForALock(context) || CollectSomething(context) || ChangeCloseUp(context) ||
           (!closeUp && WalkOn(context));
}
