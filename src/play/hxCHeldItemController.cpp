/*
 * Keeps a level's collected items and the item in the player's hand. A pickup clones the clicked
 * scene entity into one of three places: the inventory, the pending list while the find list has
 * entries, or the hand for an instant tool. The GUI's inventory bar shows unused inventory items,
 * and clicks on it take, combine or return the held item. When a group ends, pending items that
 * match that group's entities move to a hand-over queue and are received one per step, each step
 * waiting while the collect-inventory screen is open. Only the inventory and pending lists are
 * saved, as entity records, and they are read back the same way.
 */
#include "play/hxCHeldItemController.h"

#include <algorithm>

#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCollectInventoryScreen.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCLockComponent.h"
#include "platform/hxCFileRT.h"
#include "platform/hxISprite.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"

namespace {
std::string NameOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("name") ? attributes->GetString("name")
                                                                  : std::string();
}

std::string FolderOf(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    return attributes != nullptr && attributes->HasString("folder") ? attributes->GetString("folder")
                                                                    : std::string();
}

// An instant tool's key is used only for an entity without an inventory component; an entity with
// both components, or with neither, gets the inventory key.
std::string KeyOf(const hxIEntity& item) {
    if (item.GetComponent<hxCInventoryComponent>() == nullptr && item.GetComponent<hxCInstantToolComponent>())
        return hxCInstantToolComponent::GetKey(item);
    return hxCInventoryComponent::GetKey(item);
}

// The current image stays unless the entity has a sprite component with a sprite and the file
// exists, so a missing icon file changes nothing.
void SetPicture(hxIEntity& item, const std::string& path) {
    auto* picture = item.GetComponent<hxCSpriteComponent>();
    if (picture != nullptr && picture->GetSprite() && FileExists(path, false))
        picture->SetImageWithTexture(path);
}

// Takes the entity out of a list it owns; none when it is not there.
std::unique_ptr<hxIEntity> TakeFrom(std::vector<std::unique_ptr<hxIEntity>>& items, const hxIEntity* entity) {
    // The returned pointer owns the entity, so a caller that drops it destroys the entity at the
    // end of that statement.
    auto found =
        std::find_if(items.begin(), items.end(), [entity](const auto& item) { return item.get() == entity; });
    if (found == items.end())
        return nullptr;
    std::unique_ptr<hxIEntity> taken = std::move(*found);
    items.erase(found);
    return taken;
}
} // namespace

hxCHeldItemController::hxCHeldItemController(hxCEntityManager& manager) : manager(manager) {}

hxCHeldItemController::~hxCHeldItemController() {
    // Every entity still owned by the three lists is hidden through the entity manager before the
    // vectors destroy it.
    for (auto* list : {&inventory, &pending, &handOverQueue})
        for (auto& item : *list)
            hxCEntityManager::HideEntity(*item);
}

bool hxCHeldItemController::IsPendingMode() const {
    // Without a GUI there is no find list, so pickups never go to the pending list.
    return gui != nullptr && gui->GetFindList().GetEntryCount() > 0;
}

std::unique_ptr<hxIEntity> hxCHeldItemController::Copy(hxIEntity& entity) {
    hxCHOGEntityFactory* factory = hxGetEntityFactory();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<hxIEntity> copy = factory->CloneEntity(entity);
    // The clone's picture leaves the scene and takes the source's position, so the copy starts
    // hidden where the clicked entity was.
    if (auto* picture = copy->GetComponent<hxCSpriteComponent>()) {
        picture->RemoveFromScene();
        if (auto* source = entity.GetComponent<hxCSpriteComponent>())
            picture->SetPosition(source->GetPosition().x, source->GetPosition().y);
    }
    return copy;
}

hxIEntity* hxCHeldItemController::FindSameItem(const std::string& name, bool alsoPending) const {
    // Matching is by substring, pending items first. An empty search string is found at position 0
    // of any name, so it matches the first item checked.
    if (alsoPending)
        for (const auto& item : pending)
            if (NameOf(*item).find(name) != std::string::npos)
                return item.get();
    for (const auto& item : inventory)
        if (NameOf(*item).find(name) != std::string::npos)
            return item.get();
    return nullptr;
}

bool hxCHeldItemController::PickUp(hxIEntity& entity) {
    const bool pendingMode = IsPendingMode();
    hxIEntity* same = FindSameItem(NameOf(entity), pendingMode);
    auto* sameInventory = same != nullptr ? same->GetComponent<hxCInventoryComponent>() : nullptr;
    // An existing item with a positive use count takes pieces. For example, with its use count 3
    // and collected count 1, picking up a piece outside pending mode raises the count to 2 and
    // opens the screen, and no copy is made.
    if (sameInventory != nullptr && sameInventory->GetUseCount() > 0) {
        if (pendingMode) {
            // In pending mode the piece is kept as its own copy; Receive folds it into the item's
            // count at hand-over.
            if (std::unique_ptr<hxIEntity> copy = Copy(entity))
                pending.push_back(std::move(copy));
        } else {
            sameInventory->SetCollectedCount(sameInventory->GetCollectedCount() + 1);
            ShowCollectInventoryScreen(entity);
            RefreshBar();
        }
        return false;
    }
    // A new inventory item: its copy joins the pending list with no bar or screen, or joins the
    // inventory with both.
    if (entity.GetComponent<hxCInventoryComponent>() != nullptr) {
        std::unique_ptr<hxIEntity> copy = Copy(entity);
        if (copy == nullptr)
            return false;
        if (pendingMode) {
            pending.push_back(std::move(copy));
        } else {
            inventory.push_back(std::move(copy));
            RefreshBar();
            ShowCollectInventoryScreen(entity);
        }
        return false;
    }
    // An instant tool goes straight into the hand. The scene's entity is hidden and marked
    // uncollected, and toolSource remembers it so ReturnHeldItem or ConsumeToolIfSpent can later
    // show or collect it.
    if (auto* tool = entity.GetComponent<hxCInstantToolComponent>()) {
        std::unique_ptr<hxIEntity> copy = Copy(entity);
        if (copy == nullptr)
            return false;
        toolSource = &entity;
        if (auto* picture = entity.GetComponent<hxCSpriteComponent>())
            if (picture->GetSprite())
                picture->GetSprite()->SetVisible(false);
        tool->SetCollected(false);
        heldItem = copy.get();
        inventory.push_back(std::move(copy));
        RefreshBar();
        LoadHeldIcon(*heldItem);
        if (auto* picture = heldItem->GetComponent<hxCSpriteComponent>())
            picture->AddToScene();
        return true;
    }
    // Reached only by an entity with neither component that matched no item of pieces; nothing is
    // kept.
    return false;
}

void hxCHeldItemController::ShowCollectInventoryScreen(hxIEntity& item) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (windows == nullptr)
        return;
    hxCWindow* window = windows->OpenLayout(kCollectInventoryLayout, true, windows->GetRootWindow());
    // When the opened layout is not a collect-inventory screen, no item is shown.
    if (auto* screen = dynamic_cast<hxCHOGCollectInventoryScreen*>(window))
        screen->ShowItem(KeyOf(item));
}

hxIEntity* hxCHeldItemController::GetItemUnderPoint(const hxSPoint& point) const {
    return gui != nullptr ? gui->GetInventoryBar().ItemAt(point, heldItem) : nullptr;
}

bool hxCHeldItemController::ClickOnBar(const hxSPoint& point) {
    hxIEntity* item = GetItemUnderPoint(point);
    if (item == nullptr)
        return false;
    // With an empty hand, the clicked bar item becomes the held item with its held icon, and it
    // stays in the inventory list.
    if (heldItem == nullptr) {
        heldItem = item;
        LoadHeldIcon(*item);
        return true;
    }
    if (heldItem->GetComponent<hxCInventoryComponent>() == nullptr)
        return true; // a tool's copy or a mini-game piece combines with nothing
    if (hxIEntity* used = Combine(*heldItem, *item)) {
        RemoveFromBar(*used);
        // The hand is emptied before the bar is refreshed, which would otherwise put the held picture back
        // into the scene: the used item leaves the hand, the other one goes back to the bar.
        if (used == heldItem)
            heldItem = nullptr;
        else
            ReturnHeldItem();
        if (gui != nullptr)
            gui->ShowListPanel();
        RefreshBar();
    }
    return true;
}

hxIEntity* hxCHeldItemController::Combine(hxIEntity& held, hxIEntity& barItem) {
    // The applied item is taken out of the target's lock names by RemoveItemPart. Unless it is
    // reusable, it is also marked used, so the next RefreshBar leaves it off the bar.
    auto use = [](hxIEntity& item, hxIEntity& target) {
        hxCLockComponent::RemoveItemPart(target, item);
        auto* inventory = item.GetComponent<hxCInventoryComponent>();
        if (inventory != nullptr && !inventory->IsReusable())
            inventory->SetUsed(true);
        return &item;
    };
    // The held item is tried as the fitting one first, so when each fits the other, the held item
    // is the one used.
    if (hxCLockComponent::Fits(held, barItem))
        return use(held, barItem);
    if (hxCLockComponent::Fits(barItem, held))
        return use(barItem, held);
    return nullptr;
}

void hxCHeldItemController::MoveHeldTo(const hxSPoint& point) {
    if (heldItem == nullptr)
        return;
    if (auto* picture = heldItem->GetComponent<hxCSpriteComponent>())
        picture->SetPosition(point.x, point.y);
}

void hxCHeldItemController::ReturnHeldItem() {
    if (heldItem == nullptr)
        return;
    hxIEntity* item = heldItem;
    // The hand is emptied first because TakeFrom below destroys a tool's copy, which leaves no
    // member pointing at it.
    heldItem = nullptr;
    if (item->GetComponent<hxCInventoryComponent>() != nullptr) {
        // An inventory item gets its bar icon back in place of the held icon and is shown in the
        // bar again.
        LoadIcon(*item);
        if (gui != nullptr)
            gui->GetInventoryBar().ShowAgain(*item);
        return;
    }
    // A tool's copy is discarded. The scene's original becomes visible again, and the copy, taken
    // out of the inventory, is destroyed when TakeFrom's result is dropped.
    if (item->GetComponent<hxCInstantToolComponent>() != nullptr) {
        if (toolSource != nullptr)
            if (auto* picture = toolSource->GetComponent<hxCSpriteComponent>())
                if (picture->GetSprite())
                    picture->GetSprite()->SetVisible(true);
        toolSource = nullptr;
        if (auto* picture = item->GetComponent<hxCSpriteComponent>())
            picture->RemoveFromScene();
        TakeFrom(inventory, item);
    }
}

void hxCHeldItemController::ConsumeToolIfSpent() {
    if (heldItem == nullptr || heldItem->GetComponent<hxCInstantToolComponent>() == nullptr)
        return;
    // The tool stays in the hand while any uncollected lock of the current group can still be
    // opened with it. Without a current group, it is spent at once.
    if (hxCSceneGroup* group = manager.GetCurrentGroup())
        for (const auto& entity : group->entities) {
            auto* lock = entity->GetComponent<hxCLockComponent>();
            if (lock != nullptr && !lock->IsCollected() && hxCLockComponent::CanOpen(*entity, *heldItem))
                return;
        }
    // The original is kept in a local because both members are cleared before it is handled.
    hxIEntity* source = toolSource;
    if (auto* picture = heldItem->GetComponent<hxCSpriteComponent>())
        picture->RemoveFromScene();
    TakeFrom(inventory, heldItem);
    heldItem = nullptr;
    toolSource = nullptr;
    if (source != nullptr) {
        if (auto* picture = source->GetComponent<hxCSpriteComponent>())
            if (picture->GetSprite())
                picture->GetSprite()->SetVisible(true);
        // The original is made visible and its "remain" flag cleared before it is collected.
        if (auto* attributes = source->GetComponent<hxCAttributeComponent>())
            attributes->SetBool("remain", false);
        hxCCollecting::Collect(*source, nullptr);
    }
}

void hxCHeldItemController::RefreshBar() {
    // The held picture's position is recorded here and set back below, so the refresh ends with
    // the held picture where it was.
    hxSPoint heldPosition;
    auto* heldPicture = heldItem != nullptr ? heldItem->GetComponent<hxCSpriteComponent>() : nullptr;
    if (heldPicture != nullptr)
        heldPosition = heldPicture->GetPosition();
    if (gui != nullptr) {
        gui->ShowListPanel();
        // Inventory items join the bar only while the find list is empty. Used items and entries
        // without an inventory component, such as a tool's copy, are left off.
        if (gui->GetFindList().GetEntryCount() == 0) {
            for (const auto& item : inventory) {
                auto* component = item->GetComponent<hxCInventoryComponent>();
                if (component != nullptr && !component->IsUsed())
                    gui->GetInventoryBar().AddItem(*item);
            }
            gui->ShowInventoryPanel();
        }
    }
    if (heldPicture != nullptr) {
        heldPicture->SetPosition(heldPosition.x, heldPosition.y);
        heldPicture->AddToScene();
        LoadHeldIcon(*heldItem);
    }
}

void hxCHeldItemController::RemoveFromBar(hxIEntity& item) {
    // Without a GUI there is no bar, so only the item's picture leaves the scene.
    if (gui != nullptr)
        gui->GetInventoryBar().RemoveItem(item);
    else if (auto* picture = item.GetComponent<hxCSpriteComponent>())
        picture->RemoveFromScene();
}

void hxCHeldItemController::ApplyUsedUpItems() {
    for (const auto& item : inventory) {
        auto* component = item->GetComponent<hxCInventoryComponent>();
        if (component == nullptr || !component->IsUsed() || component->IsReusable())
            continue;
        // An item applies when it has no pieces or when all of its pieces are in. With a use count
        // of 3, it applies at a collected count of 3 and is skipped at 2.
        const int32_t useCount = component->GetUseCount();
        if (!(useCount == hxCInventoryComponent::kNoPieces ||
              (useCount > 0 && useCount == component->GetCollectedCount())))
            continue;
        // Entities of every group are handled, not only those of the current group.
        for (const hxCSceneGroup& group : manager.GetGroups()) {
            for (const auto& entity : group.entities) {
                if (!hxCLockComponent::Fits(*item, *entity))
                    continue;
                auto* attributes = entity->GetComponent<hxCAttributeComponent>();
                // The picked flag makes the show-or-hide happen once per entity. unLinked is
                // flipped and the entity is shown by its old value: an entity whose unLinked was
                // false is passed false and afterwards reads true.
                if (attributes != nullptr && !attributes->GetBool("picked")) {
                    attributes->SetBool("picked", true);
                    const bool unLinked = attributes->GetBool("unLinked");
                    attributes->SetBool("unLinked", !unLinked);
                    manager.SetEntityShown(*entity, unLinked, group.id == manager.GetCurrentGroupId());
                }
                // The item's part is removed from the entity's lock names on every pass, whether
                // picked or not.
                hxCLockComponent::RemoveItemPart(*entity, *item);
            }
        }
    }
}

void hxCHeldItemController::PrepareHandOver(int32_t groupId) {
    // The flag is set even when no group has this id, so later steps of this completion do not
    // prepare again.
    handOverPrepared = true;
    for (const hxCSceneGroup& group : manager.GetGroups()) {
        if (group.id != groupId)
            continue;
        for (const auto& entity : group.entities) {
            // The index advances only when nothing was erased, since erasing shifts the next item
            // into the same slot. A pending item must match an entity on both name and folder, and
            // once moved it cannot match a later entity.
            for (size_t index = 0; index < pending.size();) {
                if (NameOf(*pending[index]) == NameOf(*entity) &&
                    FolderOf(*pending[index]) == FolderOf(*entity)) {
                    handOverQueue.push_back(std::move(pending[index]));
                    pending.erase(pending.begin() + static_cast<long>(index));
                } else {
                    ++index;
                }
            }
        }
    }
}

void hxCHeldItemController::Receive(std::unique_ptr<hxIEntity> item, bool withScreen) {
    auto* component = item->GetComponent<hxCInventoryComponent>();
    // Only an item of pieces already in the inventory absorbs the incoming one. Its collected
    // count rises, the screen shows if asked, and the incoming entity is hidden and then destroyed
    // when item goes out of scope.
    if (component != nullptr && component->GetUseCount() > 0)
        if (hxIEntity* same = FindSameItem(NameOf(*item), false)) {
            auto* sameComponent = same->GetComponent<hxCInventoryComponent>();
            if (sameComponent != nullptr)
                sameComponent->SetCollectedCount(sameComponent->GetCollectedCount() + 1);
            if (withScreen)
                ShowCollectInventoryScreen(*item);
            hxCEntityManager::HideEntity(*item);
            return;
        }
    // The raw pointer is taken before the move, since item is empty afterwards.
    hxIEntity* received = item.get();
    inventory.push_back(std::move(item));
    RefreshBar();
    if (withScreen)
        ShowCollectInventoryScreen(*received);
}

bool hxCHeldItemController::HandOverStep(int32_t groupId) {
    hxCWindowManager* windows = hxGetWindowManager();
    hxCWindow* screen = windows != nullptr ? windows->FindWindowNamed(kCollectInventoryWindow) : nullptr;
    // The hand-over is done only when both lists are empty and no collect screen is open; the flag
    // is then reset for the next completion.
    if (pending.empty() && handOverQueue.empty()) {
        if (screen != nullptr)
            return false;
        handOverPrepared = false;
        return true;
    }
    // The queue is filled once per completion, even while a screen is still open.
    if (handOverQueue.empty() && !handOverPrepared)
        PrepareHandOver(groupId);
    if (screen != nullptr)
        return false;
    // Pending items that matched no entity of the group stay pending, and the step reports done.
    if (handOverQueue.empty())
        return true;
    // One item is received per call, with its screen; the next call then returns false until that
    // screen closes.
    std::unique_ptr<hxIEntity> item = std::move(handOverQueue.front());
    handOverQueue.erase(handOverQueue.begin());
    Receive(std::move(item), true);
    return false;
}

void hxCHeldItemController::HandOverAll(int32_t groupId) {
    if (!handOverPrepared)
        PrepareHandOver(groupId);
    FlushHandOverQueue();
}

void hxCHeldItemController::FlushHandOverQueue() {
    // Receive runs over a local list, and clear leaves the member empty whatever state the move
    // left it in.
    std::vector<std::unique_ptr<hxIEntity>> queued = std::move(handOverQueue);
    handOverQueue.clear();
    for (auto& item : queued)
        Receive(std::move(item), false);
}

std::string hxCHeldItemController::SaveRecords(const std::vector<std::unique_ptr<hxIEntity>>& items) {
    hxCSaveText text;
    // Each item's components are written, then the entity end line closes its record, so
    // LoadRecords can split the text at record ends.
    FncComponentSave save(text);
    for (const auto& item : items) {
        item->ForEachComponent(save);
        text.WriteLine(hxCEntityManager::kEntityEndLine);
    }
    return text.GetText();
}

std::pair<std::string, std::string> hxCHeldItemController::SaveTexts() {
    // The queue is flushed first, because only the inventory and pending lists are saved; queued
    // items would otherwise appear in neither text.
    FlushHandOverQueue();
    return {SaveRecords(inventory), SaveRecords(pending)};
}

void hxCHeldItemController::LoadRecords(const std::string& text,
                                        std::vector<std::unique_ptr<hxIEntity>>& items) {
    hxCSaveText reading(text);
    // Records are numbered from 1, and unreadable records, which are skipped, still take a number.
    int recordNumber = 0;
    while (!reading.IsEmpty()) {
        std::string_view record = reading.TakeRecord(hxCEntityManager::kEntityRecordEnd);
        std::unique_ptr<hxIEntity> item =
            hxCEntityManager::ReadEntityRecord(record, ++recordNumber, "inventory");
        if (item == nullptr)
            continue;
        // The record keeps no picture: the inventory bar loads the icon when it shows the item, so used
        // items and items of a level without a bar load none.
        items.push_back(std::move(item));
    }
}

void hxCHeldItemController::LoadInventoryText(const std::string& text) {
    LoadRecords(text, inventory);
}

void hxCHeldItemController::LoadPendingText(const std::string& text) {
    LoadRecords(text, pending);
}

void hxCHeldItemController::LoadHeldIcon(hxIEntity& item) {
    // The hand shows the held-icon image for the item's key and the bar shows the plain icon from
    // LoadIcon; either keeps the current image when the file is absent.
    SetPicture(item, hxCInventoryComponent::GetHeldIconPath(KeyOf(item)));
}

void hxCHeldItemController::LoadIcon(hxIEntity& item) {
    SetPicture(item, hxCInventoryComponent::GetIconPath(KeyOf(item)));
}
