/*
 * Picks hint targets from the current scene group and shows hint messages. FindTarget shuffles the
 * group's entities and takes the first one that IsValidTarget accepts and that is not already in
 * hinted. When every valid target has been hinted, that list clears itself. GiveHint then brings
 * the view back, puts the optional ring particle effect on the target's sprite, adds one to the
 * player's hint count and sets showing; Update and StopRing clear showing when the ring ends or
 * the view changes. The message functions are static: they turn an entity's name into a
 * string-table key, look up its text and write it into the hint dialogue, opening that window when
 * needed.
 */
#include "play/hxCHintManager.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIBoomerangComponent.h"
#include "entity/hxTypeHash.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxWindowSteps.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCHotComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCParticleSpriteRT.h"
#include "platform/hxIPlatform.h"
#include "platform/hxISprite.h"
#include "platform/hxIStringTable.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
// Components of other subsystems that decide about targets, known by the hash of their class name.
const uint32_t kBonusTypeId = HashTypeName("hxCBonusComponent");
const uint32_t kRouletteTypeId = HashTypeName("hxCRouletteComponent");
const uint32_t kTutorialTypeId = HashTypeName("hxCTutorialComponent");
const uint32_t kSpotTheDiffTypeId = HashTypeName("hxCSpotTheDiffComponent");

// The entity's "name" attribute, or an empty string when it has no attribute component or no such
// string.
std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name")
                                                                  : std::string();
}

// The string table's text for the key; empty when it has none.
std::string LookUpText(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    if (table == nullptr)
        return std::string();
    std::string text = table->GetString(key);
    // A text equal to "#####" counts as missing, the same as having no string table.
    return text == "#####" ? std::string() : text;
}
} // namespace

hxCHintManager::hxCHintManager(hxCEntityManager& manager) : manager(manager) {
    // The ring is made only when its effect file exists, so every later use of ring checks it
    // first; without it, hints still find targets and are counted.
    if (FileExists(kRingEffect, false)) {
        ring = NewParticleSprite(kRingEffect);
        ring->SetLayer(kRingLayer);
    }
}

hxCHintManager::~hxCHintManager() {
    // The ring is taken out of the scene here, so it is not left drawn after the manager is gone.
    if (ring && ring->IsInScene())
        ring->RemoveFromScene();
}

// The exclusions are tested before the positive cases. A bonus item, an entity excluded from the
// current act, a tutorial step or a hot spot is therefore refused even when it carries an
// uncollected item.
bool hxCHintManager::IsValidTarget(const hxIEntity& entity) const {
    if (entity.GetComponent(kBonusTypeId) != nullptr)
        return false;
    // A roulette entity stays in the running only when it also carries a collection-list entry.
    if (entity.GetComponent(kRouletteTypeId) != nullptr &&
        entity.GetComponent<hxCCollectionListComponent>() == nullptr)
        return false;
    if (hxCActTriggerComponent::IsExcludedFromAct(entity, static_cast<int>(manager.GetActNumber())))
        return false;
    if (entity.GetComponent(kTutorialTypeId) != nullptr || entity.GetComponent<hxCHotComponent>() != nullptr)
        return false;
    // A layer waiting for an item to be used up before it appears cannot be pointed at yet.
    if (auto* attributes = entity.GetComponent<hxCAttributeComponent>())
        if (attributes->GetBool("unLinked"))
            return false;
    // Only the first collectable among the mouse-over components counts: the loop stops at it, and
    // first stays null when there is none.
    hxCCollectableComponent* first = nullptr;
    for (hxIMouseOverComponent* component : entity.GetComponentsOf<hxIMouseOverComponent>())
        if ((first = dynamic_cast<hxCCollectableComponent*>(component)) != nullptr)
            break;
    if (first != nullptr && !first->IsCollected())
        return true;
    if (auto* difference = dynamic_cast<hxIBoomerangComponent*>(entity.GetComponent(kSpotTheDiffTypeId)))
        if (!difference->IsSolved())
            return true;
    // A sub-scene door is a target only when it leads to a numbered close-up (number 0 is refused)
    // that still has unfinished work in this act.
    if (auto* area = entity.GetComponent<hxCSubSceneComponent>())
        return area->GetNumber() != 0 && HasWorkLeft(area->GetNumber());
    return false;
}

// Every group carrying this id is searched, and a single unfinished entity in any of them is
// enough.
bool hxCHintManager::HasWorkLeft(int groupId) const {
    const int act = static_cast<int>(manager.GetActNumber());
    for (const hxCSceneGroup& group : manager.GetGroups()) {
        if (group.id != groupId)
            continue;
        for (const auto& entity : group.entities)
            if (hxCCollecting::IsUnfinished(*entity, act, false))
                return true;
    }
    return false;
}

hxIEntity* hxCHintManager::FindTarget() {
    hxCSceneGroup* group = manager.GetCurrentGroup();
    if (group == nullptr)
        return nullptr;
    std::vector<hxIEntity*> candidates;
    for (const auto& entity : group->entities)
        candidates.push_back(entity.get());
    // Fisher–Yates shuffle driven by RandomNext, so the pick does not follow the group's list
    // order.
    for (size_t i = 1; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[RandomNext() % (i + 1)]);
    auto search = [&]() -> hxIEntity* {
        for (hxIEntity* candidate : candidates)
            if (std::find(hinted.begin(), hinted.end(), candidate) == hinted.end() &&
                IsValidTarget(*candidate))
                return candidate;
        return nullptr;
    };
    hxIEntity* target = search();
    // Trace with valid targets A and B: the first call takes one and the second takes the other.
    // The third finds both hinted, clears the list and searches again, so hints cycle instead of
    // running out. With no valid target at all, the list is still cleared and null comes back.
    if (target == nullptr && !hinted.empty()) {
        hinted.clear();
        target = search();
    }
    // Only a found target joins the list, so a failed search leaves hinted empty rather than
    // adding null.
    if (target != nullptr)
        hinted.push_back(target);
    return target;
}

bool hxCHintManager::GiveHint() {
    hxIEntity* target = FindTarget();
    if (target == nullptr)
        return false;
    // The whole close-up comes back on the screen, so that the ring and the target are seen.
    manager.ResetView();
    auto* picture = target->GetComponent<hxCSpriteComponent>();
    if (ring && picture != nullptr && picture->GetSprite()) {
        // The ring is moved to the target sprite's position and restarted, so a second hint while
        // a ring is showing moves that ring instead of adding another.
        ring->SetPosition(picture->GetSprite()->GetPosition());
        ring->RestartEffect();
        if (!ring->IsInScene())
            ring->AddToGuiScene();
    }
    // Any link of this chain may be missing; the hint is then still given but not counted.
    if (hxCProfileManager* profiles = hxGetProfileManager())
        if (hxCUserSettings* settings = profiles->GetUserSettings())
            if (hxCDataFile* file = settings->GetPlayerFile())
                file->SetInt(kHintCountKey, file->GetInt(kHintCountKey) + 1);
    std::printf("Hint: %s\n", NameOf(*target).c_str());
    // showing is set even without a ring; Update clears it again on its next call.
    showing = true;
    return true;
}

void hxCHintManager::Update() {
    if (!showing)
        return;
    if (!ring) {
        showing = false;
    } else if (ring->IsFinished()) {
        showing = false;
        // The finished ring leaves the scene but is kept for the next hint.
        ring->RemoveFromScene();
    }
}

void hxCHintManager::StopRing() {
    showing = false;
    if (!ring)
        return;
    // The effect is restarted and then removed, so nothing of it stays on the screen after the
    // view changes.
    ring->RestartEffect();
    if (ring->IsInScene())
        ring->RemoveFromScene();
}

std::string hxCHintManager::GetMessageKey(const hxIEntity& entity) {
    std::string name = NameOf(entity);
    // For "PRE-key-door3+door", the last dash is the one before "door3" and the last plus follows
    // it, so "door3+" is erased, giving "PRE-key-door". The first dash then drops "PRE-", and the
    // key becomes "hint-key-door".
    if (name.find("PRE-") != std::string::npos && name.find('+') != std::string::npos) {
        const size_t lastDash = name.rfind('-');
        const size_t lastPlus = name.rfind('+');
        if (lastDash != std::string::npos && lastPlus > lastDash)
            name.erase(lastDash + 1, lastPlus - lastDash);
    }
    // A name without any dash is kept whole: "cellar" gives "hint-cellar".
    const size_t firstDash = name.find('-');
    if (firstDash != std::string::npos)
        name.erase(0, firstDash + 1);
    return "hint-" + name;
}

bool hxCHintManager::ShowMessageKey(const std::string& key) {
    const std::string text = LookUpText(key);
    // The key and its text are logged even when the text is missing.
    std::printf("Level: message %s: %s\n", key.c_str(), text.c_str());
    if (text.empty())
        return false;
    ShowMessage(text);
    return true;
}

void hxCHintManager::ShowMessage(const std::string& text) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    hxCWindow* dialogue = windows->FindWindowNamed(kDialogueWindow);
    if (dialogue == nullptr) {
        // The layout opens non-modal under the root window. Pending windows are attached before
        // the text box is searched for in it.
        dialogue = windows->OpenLayout(kDialogueLayout, false, windows->GetRootWindow());
        if (dialogue == nullptr)
            return;
        windows->AttachPendingWindows();
    }
    // If the dialogue has no text box of that name, the dialogue stays open without new text.
    if (auto* box = dynamic_cast<hxCTextBox*>(dialogue->FindByName(kDialogueText)))
        box->SetRawText(text);
}

void hxCHintManager::CloseHintDialogue() {
    hxCloseWindowNamed(kDialogueWindow);
}
