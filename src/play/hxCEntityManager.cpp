#include "play/hxCEntityManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCEffectFileLookup.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIBoomerangComponent.h"
#include "entity/hxIComponentFactory.h"
#include "entity/hxIEffectFileComponent.h"
#include "entity/hxIMouseOverComponent.h"
#include "entity/hxISceneComponent.h"
#include "entity/hxTypeHash.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCCollectionTrailComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHintComponent.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "hog/hxCLockComponent.h"
#include "hog/hxCMapMarks.h"
#include "hog/hxCNavigationComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "platform/hxCFileRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPublisher.h"
#include "platform/hxISprite.h"
#include "platform/hxIStringTable.h"
#include "play/hxCCollecting.h"
#include "play/hxCHOGConversationPanel.h"
#include "play/hxCHOGGameLevel.h"
#include "play/hxCHeldItemController.h"
#include "play/hxCHintManager.h"
#include "play/hxCMiniGameController.h"
#include "play/hxCTutorialManager.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
// Components of other subsystems that entity set-up attaches; named by class because the type id is the hash
// of the name.
constexpr uint32_t kJournalTaskTypeId = HashTypeName("hxCJournalTaskComponent");
constexpr uint32_t kSubSceneTypeId = HashTypeName("hxCSubSceneComponent");
constexpr uint32_t kActTriggerTypeId = HashTypeName("hxCActTriggerComponent");
constexpr uint32_t kAnimatingSpriteTypeId = HashTypeName(hxCEffectFileLookup::kAnimatingSpriteComponent);
constexpr uint32_t kHotSpotTypeId = HashTypeName("hxCHotComponent");

// The trail a found list item sends to its entry on the list.
constexpr const char* kCollectTrailEffect = "particles/collect_trail.lua";

// A sprite this small is a placeholder that is not shown when the entity has other pictures.
constexpr int kPlaceholderSpriteSize = 2;

hxCAttributeComponent* GetAttributes(const hxIEntity& entity) {
    return entity.GetComponent<hxCAttributeComponent>();
}

// The string table's text for the key; empty when it has none.
std::string LookUpText(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    if (table == nullptr)
        return std::string();
    std::string text = table->GetString(key);
    return text == "#####" ? std::string() : text;
}

bool IsBlockingLayerAt(const hxIEntity& entity, const hxSPoint& point, int mode) {
    auto* attributes = GetAttributes(entity);
    auto* picture = entity.GetComponent<hxCSpriteComponent>();
    if (attributes == nullptr || picture == nullptr || !picture->IsInScene() ||
        attributes->GetString("name").find(hxCEntityManager::kBlockingMarker) == std::string::npos)
        return false;
    return HitTestWithMask(*picture->GetSprite(), point, mode);
}

bool IsPlaceholderSprite(hxISceneComponent* component) {
    auto* spriteComponent = dynamic_cast<hxCSpriteComponent*>(component);
    if (spriteComponent == nullptr || spriteComponent->GetSprite() == nullptr)
        return false;
    hxISprite& sprite = *spriteComponent->GetSprite();
    return sprite.GetWidth() <= kPlaceholderSpriteSize || sprite.GetHeight() <= kPlaceholderSpriteSize;
}

// Adds the entity's scene components to the scene, last to first. Its animation and effect share the
// pictures' layer and go in after its own picture, so they lie just above it, under the layers that come
// after the entity (foreground, a close-up), and leave with its group. With two or more scene components a
// placeholder sprite is left out.
void AddPictures(hxIEntity& entity) {
    std::vector<hxISceneComponent*> sceneComponents = entity.GetComponentsOf<hxISceneComponent>();
    const bool skipPlaceholders = sceneComponents.size() >= 2;
    for (bool effects : {false, true})
        for (auto component = sceneComponents.rbegin(); component != sceneComponents.rend(); ++component) {
            if ((dynamic_cast<hxIEffectFileComponent*>(*component) != nullptr) != effects)
                continue;
            if (skipPlaceholders && IsPlaceholderSprite(*component))
                continue;
            (*component)->AddToScene();
        }
}
} // namespace

hxCEntityManager::hxCEntityManager(std::string scenePath, const hxCAttributeSet& parameters,
                                   uint32_t actNumber)
    : scenePath(std::move(scenePath)), parameters(parameters), actNumber(actNumber),
      miniGames(std::make_unique<hxCMiniGameController>(*this)),
      heldItems(std::make_unique<hxCHeldItemController>(*this)),
      hints(std::make_unique<hxCHintManager>(*this)), tutorial(std::make_unique<hxCTutorialManager>()) {
    hxCLockComponent::SetCollectAction(&lockCollectAction);
}

hxCEntityManager::~hxCEntityManager() {
    if (hxCLockComponent::GetCollectAction() == &lockCollectAction)
        hxCLockComponent::SetCollectAction(nullptr);
    if (hxCProfileManager* profiles = hxGetProfileManager())
        if (hxCUserSettings* settings = profiles->GetUserSettings())
            settings->AddVisitedLocation(scenePath);
    // Whatever path deletes the level, none of its pictures may stay on the screen.
    flyingItems.clear();
    // A sequence ended by the teardown hands the inventory over while the hand still exists.
    roundEnd.reset();
    heldItems.reset();
    hints.reset();
    tutorial.reset();
    for (hxCSceneGroup& group : groups)
        for (auto& entity : group.entities)
            HideEntity(*entity);
}

void hxCEntityManager::SetGUI(hxCGUI* newGui) {
    gui = newGui;
    heldItems->SetGUI(newGui);
}

void hxCEntityManager::Update(uint32_t elapsedMs) {
    // 2: a finished hint ring leaves the scene
    hints->Update();
    // 3: the view
    UpdateView(elapsedMs);
    // 4: the current group's entities
    if (hxCSceneGroup* group = GetCurrentGroup()) {
        FncComponentUpdate update(elapsedMs);
        for (auto& entity : group->entities)
            entity->ForEachComponent(update);
    }
    // 5: the cursor's click penalty, then the round-end sequence
    cursorControl->DecayClicks();
    cursorControl->UpdateScreenCrack();
    cursorControl->ShakeCursor();
    UpdateRoundEnd(elapsedMs);
    // 6: a scene without groups has nothing to do; a leaving level takes input again once the fade is done
    if (groups.empty() && !completionCheckPending && !leaving)
        completionCheckPending = true;
    if (leaving) {
        hxCWindowManager* windows = hxGetWindowManager();
        if (windows != nullptr && !windows->IsFadeInProgress()) {
            windows->SetInputBlocked(false);
            // The act that led elsewhere may have changed the pieces: their groups are gathered again (once,
            // without a scramble, so the state the level saves is the one played).
            if (!leavingPrepared) {
                leavingPrepared = true;
                miniGames->SetUpAll(true);
            }
        }
    }
    // 7: flying items
    AdvanceFlyingItems(elapsedMs);
    // 8: completion, only while nothing flies
    if (flyingItems.empty()) {
        if (GetRoundEndState() == hxIRoundEndSequence::kIdleState && completionCheckPending && !leaving) {
            if (!actDoneOnEntry && IsEveryGroupDone()) {
                if (hxIPublisher* publisher = hxGetPublisher()) {
                    bool workLeft = false;
                    if (hxCSceneGroup* group = GetCurrentGroup())
                        for (const auto& entity : group->entities)
                            workLeft = workLeft || hxCCollecting::IsUnfinished(
                                                       *entity, static_cast<int>(actNumber), false);
                    if (workLeft)
                        publisher->OnActWorkLeft(scenePath);
                    else
                        publisher->OnActWorkDone(scenePath);
                }
                StartRoundEnd();
            } else if (currentGroup != 0 && IsCurrentGroupDone()) {
                ChangeGroup(0);
            }
        }
        completionCheckPending = false;
        if (GetRoundEndState() == hxIRoundEndSequence::kFinishedState)
            FinishRoundEnd();
    }
    // 10: the tutorial, while the round goes on
    if (GetRoundEndState() == hxIRoundEndSequence::kIdleState)
        tutorial->Update(elapsedMs);
    // 11
    OnUpdate(elapsedMs);
}

void hxCEntityManager::StartRoundEnd() {
    if (roundEnd)
        roundEnd->Start();
    else if (defaultRoundEndState == hxIRoundEndSequence::kIdleState)
        defaultRoundEndState = 1;
}

int hxCEntityManager::GetRoundEndState() const {
    return roundEnd ? roundEnd->GetState() : defaultRoundEndState;
}

void hxCEntityManager::SetRoundEndState(int state) {
    if (roundEnd)
        roundEnd->SetState(state);
    else
        defaultRoundEndState = state;
}

void hxCEntityManager::UpdateRoundEnd(uint32_t elapsedMs) {
    if (roundEnd)
        roundEnd->Update(elapsedMs);
    else
        UpdateDefaultRoundEnd();
}

void hxCEntityManager::UpdateDefaultRoundEnd() {
    if (defaultRoundEndState == hxIRoundEndSequence::kIdleState ||
        defaultRoundEndState == hxIRoundEndSequence::kFinishedState)
        return;
    // The hand-over waits for each collect-inventory screen to be closed.
    if (gui != nullptr && gui->GetFindList().GetEntryCount() > 0 && !heldItems->HandOverStep(currentGroup))
        return;
    // The outro movie, when the scene names one, plays before the act advances.
    if (auto* level = dynamic_cast<hxCHOGGameLevel*>(
            hxGetWindowManager() != nullptr ? hxGetWindowManager()->FindWindowNamed("hxCHOGGameLevel")
                                            : nullptr);
        level != nullptr && level->HoldForOutroMovie())
        return;
    defaultRoundEndState = hxIRoundEndSequence::kFinishedState;
}

int hxCEntityManager::FinishRoundEndOnLeaving() {
    const int state = GetRoundEndState();
    if (state == hxIRoundEndSequence::kIdleState || state == hxIRoundEndSequence::kFinishedState)
        return hxIRoundEndSequence::kIdleState;
    FinishRoundEnd(false);
    return state;
}

void hxCEntityManager::FinishRoundEnd(bool requestScene) {
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->SetInputBlocked(false);
    const uint32_t finishedAct = actNumber;
    AdvanceAct(requestScene);
    std::printf("Level: %s act %u finished\n", scenePath.c_str(), finishedAct);
    const bool newItems =
        hxCCollecting::ReevaluateActs(*this, gui != nullptr ? &gui->GetFindList() : nullptr);
    bool groupUnfinished = false;
    if (const hxCSceneGroup* group = GetCurrentGroup())
        for (const auto& entity : group->entities)
            groupUnfinished =
                groupUnfinished || hxCCollecting::IsUnfinished(*entity, static_cast<int>(actNumber), false);
    if (groups.empty() || (!newItems && !groupUnfinished))
        currentGroup = 0;
    SetRoundEndState(hxIRoundEndSequence::kIdleState);
    if (!requestScene)
        return;
    if (!leaving) {
        for (hxCSceneGroup& group : groups)
            for (auto& entity : group.entities)
                HideEntity(*entity);
        if (gui != nullptr)
            gui->GetFindList().Reset();
        EnterCurrentScene();
    }
    // The new act is saved before its opening conversation begins, so that it is still owed after a crash.
    if (actChanged)
        actChanged();
    if (!leaving)
        hxCHOGConversationPanel::OfferOpeningConversation(*this);
}

void hxCEntityManager::AdvanceFlyingItems(uint32_t elapsedMs) {
    for (size_t index = 0; index < flyingItems.size();) {
        if (flyingItems[index].Advance(elapsedMs, viewScale)) {
            ++index;
            continue;
        }
        if (auto* sprite = flyingItems[index].GetEntity()->GetComponent<hxCSpriteComponent>())
            sprite->RemoveFromScene();
        flyingItems.erase(flyingItems.begin() + static_cast<long>(index));
    }
}

void hxCEntityManager::RefreshFlyingItems(bool mainPictureShown) {
    // Leaving a group took every picture out of the scene: an item found in a group still on the screen
    // goes on fading there; one of a group no longer shown has finished.
    auto isShown = [this, mainPictureShown](const hxIEntity* entity) {
        for (const hxCSceneGroup& group : groups)
            if (group.id == currentGroup || (group.id == 0 && mainPictureShown))
                for (const auto& member : group.entities)
                    if (member.get() == entity)
                        return true;
        return false;
    };
    for (size_t index = 0; index < flyingItems.size();) {
        auto* sprite = flyingItems[index].GetEntity()->GetComponent<hxCSpriteComponent>();
        if (isShown(flyingItems[index].GetEntity())) {
            if (sprite != nullptr)
                sprite->AddToScene();
            ++index;
            continue;
        }
        if (sprite != nullptr)
            sprite->RemoveFromScene();
        flyingItems.erase(flyingItems.begin() + static_cast<long>(index));
    }
}

void hxCEntityManager::SetViewRates(float zoom, float panX, float panY) {
    zoomRate = zoom != 0.0f ? zoom : zoomRate;
    panRateX = panX != 0.0f ? panX : panRateX;
    panRateY = panY != 0.0f ? panY : panRateY;
}

void hxCEntityManager::UpdateView(uint32_t elapsedMs) {
    hxIPlatform* platform = hxGetPlatform();
    if (platform == nullptr)
        return;
    view.Update(static_cast<int>(elapsedMs), zoomRate, panRateX, panRateY, platform->GetScreenWidth(),
                platform->GetScreenHeight());
    zoomRate = panRateX = panRateY = 0.0f;
    view.Apply(platform->GetScreenWidth());
    if (view.GetScale() == viewScale && view.GetOffsetX() == viewOffsetX && view.GetOffsetY() == viewOffsetY)
        return;
    ApplyView();
}

void hxCEntityManager::ApplyView() {
    viewScale = view.GetScale();
    viewOffsetX = view.GetOffsetX();
    viewOffsetY = view.GetOffsetY();
    for (const hxCSceneGroup& group : groups) {
        for (const auto& entity : group.entities) {
            auto* picture = entity->GetComponent<hxCSpriteComponent>();
            if (picture == nullptr || !picture->GetSprite())
                continue;
            const hxSPoint scenePoint = picture->GetPosition();
            picture->GetSprite()->SetScale(viewScale);
            picture->GetSprite()->SetPosition({static_cast<int>(scenePoint.x * viewScale + viewOffsetX),
                                               static_cast<int>(scenePoint.y * viewScale + viewOffsetY)});
        }
    }
}

void hxCEntityManager::Save(hxCSaveText& text) {
    SaveExtra(text);
    text.WriteUnsigned(actNumber);
    for (const auto& [key, value] : levelVariables) {
        text.WriteLine(key);
        text.WriteLine(value);
    }
    // Owed once the act's scene has been shown; a level on its way to another scene owes none here.
    pendingStory.Set(hxCPendingStory::kOpening, actIntroPending && actEntered && !leaving ? "1" : "");
    pendingStory.Save(text);
    text.WriteLine(kNextLevelEnd);
    FncComponentSave save(text);
    for (hxCSceneGroup& group : groups) {
        for (auto& entity : group.entities) {
            entity->ForEachComponent(save);
            text.WriteLine(kEntityEndLine);
        }
    }
}

void hxCEntityManager::Load(hxCSaveText& text) {
    firstVisit = false;
    LoadExtra(text);
    pendingStory.Clear();
    bool introFromSave = false;
    if (!text.IsEmpty()) {
        uint32_t savedAct = text.ReadUnsigned();
        if (savedAct >= actNumber) {
            actNumber = savedAct;
            actIntroPending = false;
            introFromSave = true;
        } else if (actNumber == 1) {
            actNumber = savedAct;
            actIntroPending = true;
        } else {
            actRecheckPending = true;
        }
    }
    while (!text.IsEmpty()) {
        std::string key(text.TakeLine());
        if (key == kNextLevelEnd)
            break;
        std::string value(text.TakeLine());
        if (!pendingStory.LoadEntry(key, value))
            levelVariables.emplace(key, value);
    }
    // A state saved before its act's opening conversation was offered still owes it.
    if (introFromSave && pendingStory.Get(hxCPendingStory::kOpening) == "1")
        actIntroPending = true;
    pendingStory.Set(hxCPendingStory::kOpening, std::string());

    int32_t nextGroupId = 0;
    int recordNumber = 0;
    while (!text.IsEmpty()) {
        std::string_view record = text.TakeRecord(kEntityRecordEnd);
        ++recordNumber;
        std::unique_ptr<hxIEntity> entity = ReadEntityRecord(record, recordNumber, scenePath);
        if (entity == nullptr)
            continue;
        hxCAttributeComponent* attributes = GetAttributes(*entity);
        bool startsGroup = attributes != nullptr && attributes->GetString("name") == kBackgroundName;
        if (nextGroupId == 0 || startsGroup) {
            groups.push_back(hxCSceneGroup{nextGroupId, {}});
            ++nextGroupId;
        }
        groups.back().entities.push_back(std::move(entity));
    }
}

std::unique_ptr<hxIEntity> hxCEntityManager::ReadEntityRecord(std::string_view record, int recordNumber,
                                                              const std::string& where) {
    hxCHOGEntityFactory* entityFactory = hxGetEntityFactory();
    hxIComponentFactory* componentFactory = hxGetComponentFactory();
    if (entityFactory == nullptr || componentFactory == nullptr)
        return nullptr;
    std::unique_ptr<hxIEntity> entity = entityFactory->CreateEmptyEntity();
    hxCSaveText recordText{std::string(record)};
    while (!recordText.IsEmpty() && recordText.GetRemaining() != "\n") {
        uint32_t typeId = recordText.ReadUnsigned();
        // The length of a component's data is not recorded, so an unknown component makes the rest of the
        // record unreadable.
        std::unique_ptr<hxIComponent> component = componentFactory->Create(typeId, entity.get());
        if (component == nullptr) {
            std::cout << where << ": saved entity " << recordNumber << " names the unknown component type "
                      << typeId << "; entity dropped\n";
            return nullptr;
        }
        hxIComponent* loaded = component.get();
        if (!entity->StoreComponent(std::move(component))) {
            std::cout << where << ": saved entity " << recordNumber << " holds component type " << typeId
                      << " twice; entity dropped\n";
            return nullptr;
        }
        loaded->Load(recordText);
        if (recordText.WasOverrun()) {
            std::cout << where << ": saved entity " << recordNumber << " ends inside its "
                      << loaded->GetTypeName() << " data; entity dropped\n";
            return nullptr;
        }
    }
    return entity;
}

void hxCEntityManager::EnterCurrentScene() {
    hxCSceneGroup* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    // 1: a hint ring of the view being left goes
    hints->StopRing();
    // 2: a restored scene saved in an older act than the level's gets the level's act's items
    if (actRecheckPending) {
        hxCCollecting::ReevaluateActs(*this, gui != nullptr ? &gui->GetFindList() : nullptr);
        actRecheckPending = false;
    }
    if (scenePath == kMapScript)
        PrepareMapScene();
    // 3-4: the group, over the main picture when it does not fill the screen
    bool showMainPicture = group->id == 0;
    if (!showMainPicture && !group->entities.empty()) {
        auto* spriteComponent = group->entities.front()->GetComponent<hxCSpriteComponent>();
        hxIPlatform* platform = hxGetPlatform();
        if (spriteComponent == nullptr || spriteComponent->GetSprite() == nullptr)
            showMainPicture = true;
        else
            showMainPicture = spriteComponent->GetSprite()->GetWidth() != platform->GetScreenWidth() ||
                              spriteComponent->GetSprite()->GetHeight() != platform->GetScreenHeight();
    }
    if (showMainPicture) {
        for (hxCSceneGroup& mainGroup : groups)
            if (mainGroup.id == 0)
                for (auto& entity : mainGroup.entities)
                    ShowEntity(*entity);
    }
    if (group->id != 0)
        for (auto& entity : group->entities)
            ShowEntity(*entity);
    // 5: the find list and the inventory bar
    if (gui != nullptr) {
        hxCCollecting::BuildList(*this, gui->GetFindList());
        heldItems->RefreshBar();
        heldItems->ApplyUsedUpItems();
    }
    // 6: the tutorial, the mini-games of the group, the flying items, the cursor
    tutorial->EnterGroup(group);
    miniGames->Enter(*group);
    RefreshFlyingItems(showMainPicture);
    cursorControl->ResetCursor();
    // 7: the view starts as the whole of the group's first picture
    ResetView();
    // 8: an act after the one that leads out of the scene, or one come back to with nothing left to do, is
    // over: the scene is only looked at (what lies about, a bonus item, may still be picked up). A puzzle
    // played for the first time that starts solved (a lone flipsaw piece, a jigsaw without a stack area)
    // ends its round at once instead.
    if (!actEntered) {
        actEntered = true;
        const bool everyGroupDone = IsEveryGroupDone();
        const bool solvedPuzzle = firstVisit && everyGroupDone && !miniGames->GetPieceGroups().empty();
        actDoneOnEntry = IsPastLastAct() || (everyGroupDone && !solvedPuzzle);
        if (actDoneOnEntry)
            std::printf("Level: %s act %u has nothing left to do\n", scenePath.c_str(), actNumber);
        else if (solvedPuzzle)
            completionCheckPending = true;
    }
}

void hxCEntityManager::ResetView() {
    hxCSceneGroup* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    for (const auto& entity : group->entities) {
        auto* picture = entity->GetComponent<hxCSpriteComponent>();
        if (picture != nullptr && picture->GetSprite()) {
            const hxSPoint centre = picture->GetPosition();
            view.Reset(picture->GetSprite()->GetWidth(), picture->GetSprite()->GetHeight(), centre.x,
                       centre.y);
            break;
        }
    }
    if (hxIPlatform* platform = hxGetPlatform())
        view.Apply(platform->GetScreenWidth());
    ApplyView();
}

void hxCEntityManager::ChangeGroup(int32_t groupId) {
    for (hxCSceneGroup& group : groups)
        for (auto& entity : group.entities)
            HideEntity(*entity);
    currentGroup = groupId;
    EnterCurrentScene();
}

void hxCEntityManager::PrepareMapScene() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    hxCDataFile* file = settings != nullptr ? settings->GetPlayerFile() : nullptr;
    const std::string previous = settings != nullptr ? settings->GetPreviousLocation() : std::string();
    const std::string visited = file != nullptr ? file->GetValue(hxUserSettingsKeys::kMap) : std::string();
    hxIEntity* cameFrom = nullptr; // the area that leads back where the player came from
    for (hxCSceneGroup& group : groups) {
        for (auto& entity : group.entities) {
            auto* navigation = entity->GetComponent<hxCNavigationComponent>();
            auto* attributes = GetAttributes(*entity);
            if (navigation == nullptr || attributes == nullptr)
                continue;
            if (attributes->GetString("name") == kMapExitName) {
                navigation->SetTarget(previous);
                continue;
            }
            const std::string target = navigation->ResolveTarget(0);
            // An area to a place not yet visited waits, hidden, until the player has been there.
            const bool unvisited = target.empty() || visited.find(target) == std::string::npos;
            attributes->AddBool("unLinked", unvisited);
            attributes->SetBool("unLinked", unvisited);
            if (!previous.empty() && target == previous)
                cameFrom = entity.get();
        }
    }
    MarkMapPlaces(previous, file);
    // The marker stands on the place the player came from, its animation playing there.
    hxIEntity* marker = FindEntityByName(kMapMarkerName);
    auto* markerPicture = marker != nullptr ? marker->GetComponent<hxCSpriteComponent>() : nullptr;
    auto* placePicture = cameFrom != nullptr ? cameFrom->GetComponent<hxCSpriteComponent>() : nullptr;
    if (markerPicture == nullptr || placePicture == nullptr)
        return;
    const hxSPoint place = placePicture->GetPosition();
    markerPicture->SetPosition(place.x, place.y);
    // Loaded again, the animation starts where the marker now stands; the group shows it.
    if (auto* animation =
            dynamic_cast<hxIEffectFileComponent*>(marker->GetComponent(kAnimatingSpriteTypeId))) {
        animation->SetActive(true);
        animation->Init();
    }
}

void hxCEntityManager::MarkMapPlaces(const std::string& previousLocation, const hxCDataFile* playerFile) {
    mapMarks = std::make_unique<hxCMapMarks>();
    if (playerFile == nullptr)
        return;
    // A location may be a scene's name ("study", from the command line) or its parameter file.
    const std::string previousScene = hxCMapMarks::SceneOfLocation(previousLocation);
    const std::string cameFrom =
        previousScene.empty() ? previousScene : hxCSceneFiles(previousScene).GetParameterFile();
    for (hxCSceneGroup& group : groups)
        for (auto& entity : group.entities) {
            auto* navigation = entity->GetComponent<hxCNavigationComponent>();
            auto* attributes = GetAttributes(*entity);
            auto* picture = entity->GetComponent<hxCSpriteComponent>();
            if (navigation == nullptr || attributes == nullptr || picture == nullptr ||
                picture->GetSprite() == nullptr || attributes->GetString("name") == kMapExitName ||
                attributes->GetBool("unLinked"))
                continue;
            const std::string target = hxCMapMarks::SceneOfLocation(navigation->ResolveTarget(0));
            mapMarks->MarkPlace(*picture->GetSprite(), target, *playerFile,
                                !cameFrom.empty() && target == cameFrom);
        }
}

hxIEntity* hxCEntityManager::CreateEntityInGroup(const std::string& name, int32_t groupId,
                                                 const std::string& folder) {
    OnCreateEntity(name, folder);
    hxCHOGEntityFactory* factory = hxGetEntityFactory();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<hxIEntity> entity = factory->CreateEntityFromName(name);
    if (entity == nullptr)
        return nullptr;
    ReportUnbuiltKind(name);
    if (groups.empty() || groups.back().id != groupId)
        groups.push_back(hxCSceneGroup{groupId, {}});
    groups.back().entities.push_back(std::move(entity));
    return groups.back().entities.back().get();
}

void hxCEntityManager::SetUpEntity(const std::string& name, const std::string& folder) {
    OnCreateEntity(name, folder);
    hxIEntity* entity = GetLastEntity();
    if (entity == nullptr)
        return;
    std::string entityFolder = hxCSceneFiles::GetFolderBeforeSplit(folder);
    if (hxCAttributeComponent* attributes = GetAttributes(*entity)) {
        hxSLayerMarkers markers = hxCSceneFiles::ReadMarkers(name);
        attributes->AddBool("unLinked", markers.unLinked);
        attributes->AddBool("remain", markers.remain);
        if (markers.journalTask)
            entity->AddComponent(kJournalTaskTypeId);
        attributes->AddBool("cmnTex", markers.commonImage);
        if (markers.actTrigger) {
            // The act trigger takes its value (markers.actValue) from this attribute in its Init.
            attributes->AddString("layerActValue", markers.actValue, false);
            if (hxIComponent* trigger = entity->AddComponent(kActTriggerTypeId))
                trigger->Init();
        }
        attributes->AddString("name", markers.name, true);
        attributes->AddBool("picked", false);
        attributes->AddString("folder", entityFolder, true);
    }
    if (!entityFolder.empty())
        hxCEffectFileLookup::Apply(*entity, hxCSceneFiles::ReadMarkers(name).name, entityFolder,
                                   [](const std::string& path) { return FileExists(path, false); });
    FncComponentInit init;
    entity->ForEachComponent(init);
    // A particle component with nothing to show goes, except on close-up areas, which carry their twinkle.
    const uint32_t particleTypeId = HashTypeName(hxCEffectFileLookup::kParticleComponent);
    auto* particles = dynamic_cast<hxIEffectFileComponent*>(entity->GetComponent(particleTypeId));
    if (particles != nullptr && !particles->HasContent() && entity->GetComponent(kSubSceneTypeId) == nullptr)
        entity->RemoveComponent(particleTypeId);
}

hxIEntity* hxCEntityManager::GetLastEntity() const {
    if (groups.empty() || groups.back().entities.empty())
        return nullptr;
    return groups.back().entities.back().get();
}

hxCSceneGroup* hxCEntityManager::GetCurrentGroup() {
    for (hxCSceneGroup& group : groups)
        if (group.id == currentGroup)
            return &group;
    return nullptr;
}

hxIEntity* hxCEntityManager::FindEntityByName(const std::string& name) const {
    for (const hxCSceneGroup& group : groups) {
        for (const auto& entity : group.entities) {
            hxCAttributeComponent* attributes = GetAttributes(*entity);
            if (attributes != nullptr && attributes->HasString("name") &&
                attributes->GetString("name") == name)
                return entity.get();
        }
    }
    return nullptr;
}

hxIEntity* hxCEntityManager::GetEntityUnderPoint(const hxSPoint& point, int mode,
                                                 const hxIEntity* excluded) const {
    const hxCSceneGroup* group = nullptr;
    for (const hxCSceneGroup& candidate : groups)
        if (candidate.id == currentGroup) {
            group = &candidate;
            break;
        }
    if (group == nullptr)
        return nullptr;
    auto isFading = [this](const hxIEntity* entity) {
        return std::any_of(flyingItems.begin(), flyingItems.end(),
                           [entity](const hxCFlyingItem& item) { return item.GetEntity() == entity; });
    };
    for (auto entity = group->entities.rbegin(); entity != group->entities.rend(); ++entity) {
        // A picture fading out of the scene (a found item, an opened lock) no longer takes the pointer.
        if (entity->get() == excluded || isFading(entity->get()))
            continue;
        for (hxIMouseOverComponent* mouseOver : (*entity)->GetMouseOverComponents())
            if (mouseOver->IsMouseOver(point, mode))
                return entity->get();
        // A blocking layer is scenery with no pointer component of its own; its picture still stops the
        // click.
        if ((*entity)->GetMouseOverComponents().empty() && IsBlockingLayerAt(**entity, point, mode))
            return entity->get();
    }
    return nullptr;
}

void hxCEntityManager::ForEachEntityComponent(FncForEachComponent& action) {
    for (hxCSceneGroup& group : groups)
        for (auto& entity : group.entities)
            entity->ForEachComponent(action);
}

void hxCEntityManager::ShowEntity(hxIEntity& entity) {
    std::vector<hxISceneComponent*> sceneComponents = entity.GetComponentsOf<hxISceneComponent>();
    if (sceneComponents.empty())
        return;
    for (hxIMouseOverComponent* component : entity.GetMouseOverComponents())
        if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
            if (collectable->IsCollected())
                return;
    if (const auto* trigger = entity.GetComponent<hxCActTriggerComponent>())
        if (!trigger->GetActValue().empty() &&
            !hxCActTriggerComponent::Accepts(trigger->GetActValue(), static_cast<int>(actNumber)))
            return;
    hxCAttributeComponent* attributes = GetAttributes(entity);
    if (attributes != nullptr && attributes->GetBool("unLinked"))
        return;
    if (!IsSubSceneAreaShown(entity))
        return;
    AddPictures(entity);
}

void hxCEntityManager::HideEntity(hxIEntity& entity) {
    for (hxISceneComponent* component : entity.GetComponentsOf<hxISceneComponent>())
        component->RemoveFromScene();
}

bool hxCEntityManager::IsSubSceneAreaShown(const hxIEntity& entity) const {
    // An area that opens the close-up being viewed is not shown (the main picture under a small close-up).
    const auto* area = entity.GetComponent<hxCSubSceneComponent>();
    return area == nullptr || area->GetNumber() != currentGroup || currentGroup == 0;
}

void hxCEntityManager::SetEntityShown(hxIEntity& entity, bool shown, bool inCurrentGroup) {
    // The animation and effect run or stop with the entity wherever it lies, so that its group shows them
    // (or not) when it is entered.
    for (hxIEffectFileComponent* effect : entity.GetComponentsOf<hxIEffectFileComponent>())
        effect->SetActive(shown);
    if (!inCurrentGroup)
        return;
    if (shown) {
        AddPictures(entity);
        return;
    }
    std::vector<hxISceneComponent*> sceneComponents = entity.GetComponentsOf<hxISceneComponent>();
    const bool skipPlaceholders = sceneComponents.size() >= 2;
    for (hxISceneComponent* component : sceneComponents)
        if (!skipPlaceholders || !IsPlaceholderSprite(component))
            component->RemoveFromScene();
}

void hxCEntityManager::ReadNextLevelTable() {
    for (int act = 0; act < kNextLevelKeyCount; ++act) {
        std::string key = "ACT" + std::to_string(act) + "NextLev";
        std::string value = parameters.GetString(key);
        if (!value.empty())
            levelVariables[key] = value;
    }
}

bool hxCEntityManager::LeadsAway(uint32_t& lastAct) const {
    bool leadsAway = false;
    lastAct = 0;
    for (const auto& [key, scene] : levelVariables)
        if (key.compare(0, 3, "ACT") == 0 && !scene.empty()) {
            leadsAway = true;
            lastAct = std::max(lastAct, static_cast<uint32_t>(std::strtoul(key.c_str() + 3, nullptr, 10)));
        }
    return leadsAway;
}

bool hxCEntityManager::IsPastLastAct() const {
    // The last act that leads elsewhere: a scene left after act 1 may be come back to for act 2 and left
    // again after act 3.
    uint32_t lastAct = 0;
    return LeadsAway(lastAct) && actNumber > lastAct;
}

bool hxCEntityManager::IsLinkLost() const {
    // Called with the act just advanced past one that names no next scene. A scene that plays its next act in
    // place has pictures marked for it, or names a scene after a later act.
    if (groups.empty() || scenePath == kMapScript)
        return false;
    uint32_t lastAct = 0;
    if (LeadsAway(lastAct) && lastAct >= actNumber)
        return false;
    for (const hxCSceneGroup& group : groups)
        for (const auto& entity : group.entities)
            if (const auto* trigger = entity->GetComponent<hxCActTriggerComponent>())
                if (hxCActTriggerComponent::Accepts(trigger->GetActValue(), static_cast<int>(actNumber)))
                    return false;
    return true;
}

std::map<std::string, std::string>::iterator
hxCEntityManager::FindSceneAfterLostLink(const std::string& key) {
    const std::string firstScene =
        hxCHOGCore::Get().GetAppSettings().GetString(hxCHOGCore::kFirstSceneSetting);
    const std::string next = hxCSceneFiles::FindSceneNothingLeadsTo(scenePath, firstScene, kMapScript);
    const uint32_t finishedAct = actNumber - 1;
    if (next.empty()) {
        hxReport(
            "%s: the file names no scene after act %u and marks nothing for act %u; no single scene is left "
            "that nothing leads to, so the map leads on",
            scenePath.c_str(), finishedAct, actNumber);
        ShowMessage(kNoWayOnMessageKey);
        return levelVariables.end();
    }
    hxReport(
        "%s: the file names no scene after act %u and marks nothing for act %u; the game goes on to %s, the "
        "one scene nothing leads to",
        scenePath.c_str(), finishedAct, actNumber, next.c_str());
    // Kept in the table, and so saved: the scene is left as if its file had named the scene.
    return levelVariables.insert_or_assign(key, next).first;
}

void hxCEntityManager::AdvanceAct(bool requestScene) {
    std::string key = "ACT" + std::to_string(actNumber) + "NextLev";
    ++actNumber;
    actEntered = false;
    actDoneOnEntry = false;
    firstVisit = false;
    actIntroPending = true;
    auto found = levelVariables.find(key);
    if (found == levelVariables.end() && IsLinkLost())
        found = FindSceneAfterLostLink(key);
    if (found != levelVariables.end()) {
        leaving = true;
        nextLevel = found->second;
        if (requestScene)
            hxCHOGCore::Get().GoToScene(nextLevel);
    }
}

void hxCEntityManager::ReportUnbuiltKind(const std::string& layerName) {
    hxCHOGEntityFactory* factory = hxGetEntityFactory();
    hxIComponentFactory* components = hxGetComponentFactory();
    if (factory == nullptr || components == nullptr)
        return;
    const std::string kind = factory->FindKind(layerName);
    if (std::find(reportedKinds.begin(), reportedKinds.end(), kind) != reportedKinds.end())
        return;
    const std::vector<std::string> unbuilt = hxCHOGEntityFactory::GetUnbuiltClasses(kind, *components);
    if (unbuilt.empty())
        return;
    reportedKinds.push_back(kind);
    hxReport("%s: layer %s is a \"%s\" layer, but %s is not built; it shows as a plain picture\n",
             scenePath.c_str(), layerName.c_str(), kind.c_str(), unbuilt.front().c_str());
}

// pointer input

void hxCEntityManager::OnMouseDown(const hxSPoint& point) {
    // The hint dialogue closes; nothing else happens on a press.
    hxCHintManager::CloseHintDialogue();
}

void hxCEntityManager::OnMouseMove(const hxSPoint& point) {
    if (GetCurrentGroup() == nullptr)
        return;
    if (miniGames->GetHeldPiece() != nullptr) {
        miniGames->MoveHeldPiece(point);
        cursorControl->ShowHeldCursor();
        return;
    }
    if (heldItems->GetHeldItem() != nullptr) {
        heldItems->MoveHeldTo(point);
        cursorControl->ShowHeldCursor();
        return;
    }
    if (hxIEntity* item = heldItems->GetItemUnderPoint(point)) {
        cursorControl->ShowItemRollOver(*item);
        return;
    }
    if (gui != nullptr && gui->IsPointOverPanel(point)) {
        cursorControl->ResetCursor();
        return;
    }
    hxIEntity* under = GetEntityUnderPoint(point, kPointerAlphaThreshold, nullptr);
    // While a tutorial step is active the pointer reacts to its target alone.
    if (!tutorial->AllowsPointerOn(under))
        return;
    cursorControl->ShowEntityCursor(under);
}

void hxCEntityManager::OnMouseUp(const hxSPoint& point) {
    if (GetCurrentGroup() == nullptr)
        return;
    // While found pictures fade, a finished group waits to end its round or leave its close-up: clicks wait
    // too. A finished main picture with work left elsewhere goes on taking them (an opened lock fades for
    // seconds).
    const bool groupEnding =
        completionCheckPending && ((currentGroup != 0 && IsCurrentGroupDone()) || IsEveryGroupDone());
    if (heldItems->ClickOnBar(point) || groupEnding)
        return;
    // The bar's background and inventory panel take the click away from the picture under them.
    if (gui != nullptr && gui->IsPointOverPanel(point))
        return;
    // A carried jigsaw piece is dropped.
    if (miniGames->DropHeldPiece()) {
        CheckGroupDone();
        return;
    }
    hxIEntity* held = heldItems->GetHeldItem();
    if (held != nullptr && UseHeldItemOnScene(point)) {
        CheckGroupDone();
        return;
    }
    held = heldItems->GetHeldItem();
    hxIEntity* target = GetEntityUnderPoint(point, kPointerAlphaThreshold, held);
    if (target == nullptr || cursorControl->GetCursorKind() == hxICursorControl::kPenaltyKind) {
        miniGames->OnMissedClick(point);
        cursorControl->RegisterMissedClick();
        heldItems->ReturnHeldItem();
        return;
    }
    if (tutorial->VetoesClick(*target))
        return;
    bool keepHand = false;
    auto* attributes = GetAttributes(*target);
    const std::string name = attributes != nullptr ? attributes->GetString("name") : std::string();
    auto* collectable = target->GetComponent<hxCCollectableComponent>();
    std::vector<hxIMouseOverComponent*> mouseOver = target->GetMouseOverComponents();
    hxCCollectableComponent* firstCollectable = nullptr;
    for (hxIMouseOverComponent* component : mouseOver)
        if ((firstCollectable = dynamic_cast<hxCCollectableComponent*>(component)) != nullptr)
            break;
    (void)collectable;
    // A click that nothing collected before goes to the mini-game pieces first.
    if (firstCollectable == nullptr || !firstCollectable->IsCollected())
        miniGames->Select(*target);
    if (name.find(kBlockingMarker) != std::string::npos) {
        // a blocking layer only absorbs the click
    } else if (auto* area = target->GetComponent<hxCSubSceneComponent>()) {
        ChangeGroup(area->GetNumber());
        keepHand = true;
    } else if (auto* navigation = target->GetComponent<hxCNavigationComponent>()) {
        const std::string scene = navigation->ResolveTarget(actNumber);
        std::printf("Level: %s leads to %s\n", name.c_str(), scene.c_str());
        hxCHOGCore::Get().GoToScene(scene);
        if (navigation->IsAdvance())
            ++actNumber;
    } else if (target->GetComponent<hxCLockComponent>() != nullptr) {
        if (held == nullptr)
            ShowMessage(hxCHintManager::GetMessageKey(*target));
    } else if (held == nullptr && firstCollectable != nullptr && !firstCollectable->IsCollected()) {
        keepHand = CollectAsClicked(*target);
        CheckGroupDone();
        cursorControl->ResetCursor();
    } else if (held == nullptr && !target->GetComponentsOf<hxIBoomerangComponent>().empty()) {
        // A jigsaw piece goes into the hand; any piece may have finished the puzzle.
        miniGames->TryPickUp(*target);
        CheckGroupDone();
        cursorControl->ResetCursor();
    } else if (held == nullptr && firstCollectable == nullptr && target->GetComponent<hxCHintComponent>()) {
        ShowMessage(hxCHintManager::GetMessageKey(*target));
    }
    if (!keepHand)
        heldItems->ReturnHeldItem();
}

bool hxCEntityManager::CollectAsClicked(hxIEntity& entity) {
    if (!hxCCollecting::TryCollect(entity, gui != nullptr ? &gui->GetFindList() : nullptr))
        return false;
    auto* attributes = GetAttributes(entity);
    std::printf("Level: found %s\n", attributes != nullptr ? attributes->GetString("name").c_str() : "?");
    const bool listed = entity.GetComponent<hxCCollectionListComponent>() != nullptr;
    const bool hotSpot = entity.GetComponent(kHotSpotTypeId) != nullptr;
    // A found list item, a hot spot and an opened lock fade out of the picture rather than vanish.
    const bool fades = listed || ((hotSpot || entity.GetComponent<hxCLockComponent>() != nullptr) &&
                                  (attributes == nullptr || !attributes->GetBool("remain")));
    if (fades) {
        auto* sprite = entity.GetComponent<hxCSpriteComponent>();
        if (sprite != nullptr)
            sprite->AddToScene(); // seen fading
        flyingItems.emplace_back(&entity, sprite != nullptr ? sprite->GetSprite() : nullptr);
    }
    // A hot spot plays its animation as it is found; an opened lock's unlock effects are already playing.
    // Either stays over the fading picture.
    for (hxIEffectFileComponent* effect : entity.GetComponentsOf<hxIEffectFileComponent>()) {
        const bool starts = hotSpot && effect->GetTypeId() == kAnimatingSpriteTypeId && !effect->IsInScene();
        if (starts)
            effect->SetActive(true);
        if (!starts && !effect->IsInScene())
            continue;
        effect->RemoveFromScene();
        effect->AddToScene();
    }
    if (listed) {
        // A trail flies from the item to its entry on the list.
        int slotX = 0, slotY = 0;
        auto* trail = entity.GetComponent<hxCCollectionTrailComponent>();
        if (trail != nullptr && trail->GetState() != hxCCollectionTrailComponent::kFlying && gui != nullptr &&
            gui->GetFindList().GetSlotPosition(hxCCollectionListComponent::GetDisplayName(entity), slotX,
                                               slotY)) {
            trail->Start(kCollectTrailEffect);
            trail->SetPath({slotX, slotY});
        }
    }
    return heldItems->PickUp(entity);
}

bool hxCEntityManager::UseHeldItemOnScene(const hxSPoint& point) {
    hxIEntity* item = heldItems->GetHeldItem();
    hxCSceneGroup* group = GetCurrentGroup();
    if (item == nullptr || group == nullptr)
        return false;
    auto* itemPicture = item->GetComponent<hxCSpriteComponent>();
    hxIEntity* remembered = nullptr;
    for (auto entity = group->entities.rbegin(); entity != group->entities.rend(); ++entity) {
        hxIEntity& lock = **entity;
        auto* lockComponent = lock.GetComponent<hxCLockComponent>();
        auto* lockPicture = lock.GetComponent<hxCSpriteComponent>();
        if (lockComponent == nullptr || lockComponent->IsCollected() || lockPicture == nullptr ||
            !lockPicture->IsInScene())
            continue;
        const bool under = HitTestWithMask(*lockPicture->GetSprite(), point, kPointerAlphaThreshold) ||
                           (itemPicture != nullptr && itemPicture->GetSprite() &&
                            lockPicture->GetSprite()->Overlaps(itemPicture->GetSprite()));
        if (!under)
            continue;
        if (!hxCLockComponent::CanOpen(lock, *item)) {
            remembered = remembered != nullptr ? remembered : &lock;
            continue;
        }
        // Applying: the item's part leaves the lock's name and the effects named by what is left start; the
        // item is used up unless it is a tool.
        hxCLockComponent::RemoveItemPart(lock, *item);
        StartUnlockEffects(lock);
        auto* inventory = item->GetComponent<hxCInventoryComponent>();
        const bool reusable = inventory != nullptr && inventory->IsReusable();
        std::printf("Level: %s used on %s\n", GetAttributes(*item)->GetString("name").c_str(),
                    GetAttributes(lock)->GetString("name").c_str());
        if (inventory != nullptr && !reusable) {
            inventory->SetUsed(true);
            heldItems->RemoveFromBar(*item);
            heldItems->SetHeldItem(nullptr);
        }
        ApplyView();
        if (inventory != nullptr && !reusable &&
            (inventory->GetUseCount() == hxCInventoryComponent::kNoPieces ||
             (inventory->GetUseCount() > 0 && inventory->GetUseCount() == inventory->GetCollectedCount())))
            heldItems->ApplyUsedUpItems();
        if (item->GetComponent<hxCInstantToolComponent>() != nullptr)
            heldItems->ConsumeToolIfSpent();
        if (reusable)
            heldItems->ReturnHeldItem();
        if (hxCLockComponent::IsComplete(lock))
            CollectAsClicked(lock);
        return true;
    }
    if (remembered != nullptr)
        ShowWrongItemMessage(*remembered, *item);
    return false;
}

void hxCEntityManager::StartUnlockEffects(hxIEntity& lock) {
    const std::string animation = hxCLockComponent::GetUnlockAnimationFile(lock);
    if (FileExists(animation, false))
        hxCEffectFileLookup::Start(lock, hxCEffectFileLookup::kAnimatingSpriteComponent, animation);
    const std::string particles = hxCLockComponent::GetUnlockParticleFile(lock);
    if (FileExists(particles, false))
        hxCEffectFileLookup::Start(lock, hxCEffectFileLookup::kParticleComponent, particles);
}

void hxCEntityManager::ShowWrongItemMessage(hxIEntity& lock, hxIEntity& item) {
    const std::string key = hxCLockComponent::GetWrongItemKey(lock, item);
    if (!LookUpText(key).empty()) {
        ShowMessage(key);
        return;
    }
    ShowMessage("cantUse" + std::to_string(1 + (RandomNext() & 3)));
}

void hxCEntityManager::ShowMessage(const std::string& key) {
    hxCHintManager::ShowMessageKey(key);
}

void hxCEntityManager::OnLockCollected(hxIEntity& lock) {
    auto* attributes = GetAttributes(lock);
    if (attributes == nullptr)
        return;
    const std::string& name = attributes->GetString("name");
    std::string last = name.substr(name.rfind('-') == std::string::npos ? 0 : name.rfind('-') + 1);
    const size_t plus = last.find('+');
    if (plus == std::string::npos)
        return;
    const std::string ending = "-" + last.substr(0, plus);
    hxCSceneGroup* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    std::vector<hxIEntity*> revealed;
    for (auto& entity : group->entities) {
        auto* entityAttributes = GetAttributes(*entity);
        if (entity->GetComponent<hxCInventoryComponent>() == nullptr || entityAttributes == nullptr)
            continue;
        const std::string& entityName = entityAttributes->GetString("name");
        if (entityName.size() >= ending.size() &&
            entityName.compare(entityName.size() - ending.size(), ending.size(), ending) == 0)
            revealed.push_back(entity.get());
    }
    for (hxIEntity* entity : revealed)
        CollectAsClicked(*entity);
}

void hxCEntityManager::CheckGroupDone() {
    hxCSceneGroup* group = GetCurrentGroup();
    if (group == nullptr)
        return;
    if (hxCCollecting::IsGroupDone(*group, static_cast<int>(actNumber)))
        completionCheckPending = true;
}

bool hxCEntityManager::IsCurrentGroupDone() const {
    for (const hxCSceneGroup& group : groups)
        if (group.id == currentGroup)
            return hxCCollecting::IsGroupDone(group, static_cast<int>(actNumber));
    return false;
}

bool hxCEntityManager::IsEveryGroupDone() const {
    for (const hxCSceneGroup& group : groups)
        if (!hxCCollecting::IsGroupDone(group, static_cast<int>(actNumber)))
            return false;
    return true;
}
