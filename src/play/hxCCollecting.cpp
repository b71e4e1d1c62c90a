/*
 * Collecting in the hidden-object groups of a scene. BuildList fills a find list from the current
 * group's listed collectables. Collect marks an entity's collectables and removes its sprite, and
 * also updates the list and runs the entity's list, bonus and conversation actions. IsGroupDone
 * decides whether any work is left in a group for an act. ChooseAskedItems and ReevaluateActs pick
 * which randomly selectable entities are activated in each group, the second re-picking when
 * candidates fall out of the current act. Each function works only on the manager, entities and
 * list passed to it.
 */
#include "play/hxCCollecting.h"

#include <string>
#include <vector>

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIBoomerangComponent.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCAskedItems.h"
#include "hog/hxCBonusComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCFindList.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCRandomSelectionComponent.h"
#include "hog/hxCWebPageComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGConversationPanel.h"

namespace {
// An entity whose name contains this marker is added to the find list with its flag set.
const char* const kObscuredMarker = "HDN-";
// Type ids for look-ups by hash, used for components whose classes are not included here.
const uint32_t kTutorialTypeId = HashTypeName("hxCTutorialComponent");
const uint32_t kInventoryTypeId = HashTypeName("hxCInventoryComponent");

// Empty when the entity has no attribute component.
std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr ? attributes->GetString("name") : std::string();
}

// Only mouse-over components that are collectables count; the first in component order is the one
// whose collected state is consulted elsewhere.
hxCCollectableComponent* FirstCollectable(const hxIEntity& entity) {
    std::vector<hxIMouseOverComponent*> found = entity.GetComponentsOf<hxIMouseOverComponent>();
    for (hxIMouseOverComponent* component : found)
        if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
            return collectable;
    return nullptr;
}

std::vector<hxCCollectableComponent*> Collectables(const hxIEntity& entity) {
    std::vector<hxCCollectableComponent*> all;
    for (hxIMouseOverComponent* component : entity.GetComponentsOf<hxIMouseOverComponent>())
        if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
            all.push_back(collectable);
    return all;
}

// Activates the first `count` kinds of the group's candidates after shuffling them.
void ActivateKinds(const std::vector<hxIEntity*>& candidates, size_t count) {
    std::vector<std::string> texts;
    for (hxIEntity* candidate : candidates)
        texts.push_back(hxCCollectionListComponent::GetKindText(NameOf(*candidate)));
    hxCAskedItems::Kinds kinds = hxCAskedItems::GroupIntoKinds(texts);
    hxCAskedItems::ShuffleKinds(kinds);
    for (size_t kind = 0; kind < count && kind < kinds.size(); ++kind)
        for (size_t index : kinds[kind])
            candidates[index]->GetComponent<hxCRandomSelectionComponent>()->Activate();
}

// Entities with a random-selection component, in group order; indexes from hxCAskedItems refer to
// this order.
std::vector<hxIEntity*> Candidates(const hxCSceneGroup& group) {
    std::vector<hxIEntity*> candidates;
    for (const auto& entity : group.entities)
        if (entity->GetComponent<hxCRandomSelectionComponent>() != nullptr)
            candidates.push_back(entity.get());
    return candidates;
}
} // namespace

void hxCCollecting::BuildList(hxCEntityManager& manager, hxCFindList& list) {
    // Reset first so that each call rebuilds the list from scratch.
    list.Reset();
    const int act = static_cast<int>(manager.GetActNumber());
    // With no current group the list stays empty but is still refreshed below.
    if (hxCSceneGroup* group = manager.GetCurrentGroup()) {
        std::vector<std::string> found;
        for (const auto& entity : group->entities) {
            if (hxCActTriggerComponent::IsExcludedFromAct(*entity, act))
                continue;
            hxCCollectableComponent* collectable = FirstCollectable(*entity);
            // Only entities with both a collectable and a collection-list component are entered.
            if (collectable == nullptr || entity->GetComponent<hxCCollectionListComponent>() == nullptr)
                continue;
            const std::string displayName = hxCCollectionListComponent::GetDisplayName(*entity);
            list.AddToList(displayName, NameOf(*entity).find(kObscuredMarker) != std::string::npos);
            if (collectable->IsCollected())
                found.push_back(displayName);
        }
        // Every copy is counted before the found ones are taken off: a copy found before another is added
        // would otherwise count the kind up again from nothing ("coin(1)" for three coins all found).
        for (const std::string& displayName : found)
            list.MarkFound(displayName);
    }
    list.RefreshListMode();
}

bool hxCCollecting::TryCollect(hxIEntity& entity, hxCFindList* list) {
    // Returns false, touching nothing, when the entity has no collectable; otherwise collects it
    // and returns true.
    if (FirstCollectable(entity) == nullptr)
        return false;
    Collect(entity, list);
    return true;
}

void hxCCollecting::Collect(hxIEntity& entity, hxCFindList* list) {
    std::vector<hxCCollectableComponent*> collectables = Collectables(entity);
    if (collectables.empty())
        return;
    for (hxCCollectableComponent* collectable : collectables) {
        // Collectables already collected are skipped, so OnCollected runs at most once for each.
        if (collectable->IsCollected())
            continue;
        collectable->SetCollected(true);
        collectable->OnCollected();
    }
    if (auto* page = entity.GetComponent<hxCWebPageComponent>())
        page->OpenPage();
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    // Without attributes, or without a true "remain", the sprite leaves the scene; "remain" keeps
    // it drawn.
    if (attributes == nullptr || !attributes->GetBool("remain"))
        if (auto* sprite = entity.GetComponent<hxCSpriteComponent>())
            sprite->RemoveFromScene();
    // With no list the found mark is skipped, but the collection action still runs.
    if (entity.GetComponent<hxCCollectionListComponent>() != nullptr) {
        if (list != nullptr)
            list->MarkFound(hxCCollectionListComponent::GetDisplayName(entity));
        hxCCollectionListComponent::RunCollectionAction(entity);
    }
    if (entity.GetComponent<hxCBonusComponent>() != nullptr)
        hxCBonusComponent::RunCollectionAction(entity);
    // An item may start a conversation of its own.
    if (attributes != nullptr && attributes->HasString("name"))
        hxCHOGConversationPanel::OfferItemConversation(attributes->GetString("name"));
}

bool hxCCollecting::IsListItemForAct(const hxIEntity& entity, int act) {
    // False for an entity without a trigger, with an empty act value, with a value that rejects
    // this act or with no collection-list component.
    const auto* trigger = entity.GetComponent<hxCActTriggerComponent>();
    return trigger != nullptr && !trigger->GetActValue().empty() &&
           hxCActTriggerComponent::Accepts(trigger->GetActValue(), act) &&
           entity.GetComponent<hxCCollectionListComponent>() != nullptr;
}

bool hxCCollecting::IsUnfinished(const hxIEntity& entity, int act, bool listFlag) {
    // An entity with a trigger counts only in acts its non-empty act value accepts; one without a
    // trigger counts in every act.
    if (const auto* trigger = entity.GetComponent<hxCActTriggerComponent>())
        if (trigger->GetActValue().empty() || !hxCActTriggerComponent::Accepts(trigger->GetActValue(), act))
            return false;
    // Tutorial entities never keep a group open.
    if (entity.GetComponent(kTutorialTypeId) != nullptr)
        return false;
    // In a group with a find list only its entries count, and the inventory items lying in the picture: the
    // round must not end while an item that a lock elsewhere may need is still to be picked up.
    if (listFlag && entity.GetComponent<hxCCollectionListComponent>() == nullptr &&
        entity.GetComponent<hxCInventoryComponent>() == nullptr)
        return false;
    // Only the first collectable is consulted.
    if (hxCCollectableComponent* collectable = FirstCollectable(entity))
        if (!collectable->IsCollected())
            return true;
    // A mini-game piece is work until it is solved.
    const std::vector<hxIBoomerangComponent*> pieces = entity.GetComponentsOf<hxIBoomerangComponent>();
    // Only the first piece found decides.
    if (!pieces.empty() && !pieces.front()->IsSolved())
        return true;
    // Running animations count once that component exists.
    return false;
}

bool hxCCollecting::IsGroupDone(const hxCSceneGroup& group, int act) {
    // First pass: one list item for this act switches the second pass to counting only list
    // entries and inventory items. An empty group is done.
    bool listFlag = false;
    for (const auto& entity : group.entities)
        listFlag = listFlag || IsListItemForAct(*entity, act);
    for (const auto& entity : group.entities)
        if (IsUnfinished(*entity, act, listFlag))
            return false;
    return true;
}

void hxCCollecting::ChooseAskedItems(hxCEntityManager& manager, size_t capacity) {
    for (const hxCSceneGroup& group : manager.GetGroups()) {
        // Groups without random candidates keep their entities as they are.
        std::vector<hxIEntity*> candidates = Candidates(group);
        if (candidates.empty())
            continue;
        // Listed entities that are not random are always asked, so their kinds go to Choose as
        // fixed texts beside the candidates' kinds.
        std::vector<std::string> fixedTexts;
        for (const auto& entity : group.entities)
            if (entity->GetComponent<hxCRandomSelectionComponent>() == nullptr &&
                entity->GetComponent<hxCCollectionListComponent>() != nullptr)
                fixedTexts.push_back(hxCCollectionListComponent::GetKindText(NameOf(*entity)));
        std::vector<std::string> texts;
        for (hxIEntity* candidate : candidates)
            texts.push_back(hxCCollectionListComponent::GetKindText(NameOf(*candidate)));
        // Choose returns indexes into candidates, which line up with texts; each returned entity
        // is activated.
        for (size_t index : hxCAskedItems::Choose(texts, fixedTexts, capacity))
            candidates[index]->GetComponent<hxCRandomSelectionComponent>()->Activate();
    }
}

bool hxCCollecting::ReevaluateActs(hxCEntityManager& manager, const hxCFindList* list) {
    // Without a find list nothing is re-chosen, and the result is false.
    if (list == nullptr)
        return false;
    const int act = static_cast<int>(manager.GetActNumber());
    bool currentGroupChanged = false;
    for (const hxCSceneGroup& group : manager.GetGroups()) {
        std::vector<hxIEntity*> candidates = Candidates(group);
        std::vector<hxIEntity*> inactive;
        // Only candidates excluded from the current act are handled; a group with none is left
        // unchanged.
        for (hxIEntity* candidate : candidates)
            if (hxCActTriggerComponent::IsExcludedFromAct(*candidate, act))
                inactive.push_back(candidate);
        if (inactive.empty())
            continue;
        for (hxIEntity* candidate : inactive) {
            candidate->GetComponent<hxCRandomSelectionComponent>()->Deactivate();
            hxCCollectableComponent* collectable = FirstCollectable(*candidate);
            // A collected candidate that goes inactive loses its collection-list component, so
            // IsListItemForAct and IsUnfinished no longer treat it as a list entry.
            if (collectable != nullptr && collectable->IsCollected() &&
                candidate->GetComponent<hxCCollectionListComponent>() != nullptr)
                candidate->RemoveComponent(hxCCollectionListComponent::TypeId());
        }
        // Counts entries still to find: inventory or listed entities that are active in this act,
        // have a collectable, and are not yet collected.
        size_t stillToFind = 0;
        for (const auto& entity : group.entities) {
            const bool listed = entity->GetComponent(kInventoryTypeId) != nullptr ||
                                entity->GetComponent<hxCCollectionListComponent>() != nullptr;
            hxCCollectableComponent* collectable = FirstCollectable(*entity);
            if (listed && hxCActTriggerComponent::IsActiveForAct(*entity, act) && collectable != nullptr &&
                !collectable->IsCollected())
                ++stillToFind;
        }
        // The list's entry count is the room to fill, with the default capacity when the list is
        // empty.
        const size_t held =
            list->GetEntryCount() != 0 ? list->GetEntryCount() : hxCAskedItems::kDefaultCapacity;
        std::vector<std::string> texts;
        for (hxIEntity* candidate : candidates)
            texts.push_back(hxCCollectionListComponent::GetKindText(NameOf(*candidate)));
        const size_t kindCount = hxCAskedItems::GroupIntoKinds(texts).size();
        // Free room is capped at the number of kinds: held 12, stillToFind 9 and 5 kinds activate
        // 3 kinds; stillToFind 12 or more activates none.
        const size_t toTake = held > stillToFind ? std::min(held - stillToFind, kindCount) : 0;
        ActivateKinds(candidates, toTake);
        // True once any re-chosen group is the current one; the flag then stays set.
        if (!currentGroupChanged && group.id == manager.GetCurrentGroupId())
            currentGroupChanged = true;
    }
    return currentGroupChanged;
}
