/*
 * Keeps every entity of a level in scene groups, where group 0 is the main picture and each other
 * id a close-up, and drives the entities through their components. Entities come from layer names
 * (CreateEntityInGroup, then SetUpEntity on the entity just appended) or from save text in Load,
 * which rebuilds the groups around "Background" entities. Update touches only the current group.
 * EnterCurrentScene and ShowEntity add pictures to the scene. GetEntityUnderPoint treats later
 * entities as on top. The completion, leaving and act flags set here are exposed through getters
 * for the caller to act on.
 */
#include "entity/hxCEntityManager.h"

#include <iostream>

#include "app/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIComponentFactory.h"
#include "entity/hxIMouseOverComponent.h"
#include "entity/hxISceneComponent.h"
#include "entity/hxTypeHash.h"
#include "gui/hxCAttributeSet.h"
#include "hog/hxCCollecting.h"
#include "minigames/hxCMiniGameController.h"
#include "minigames/hxCRoundEndSequence.h"
#include "platform/hxISprite.h"

namespace {
// Components of other subsystems that entity set-up attaches; named by class because the type id is the hash
// of the name.
constexpr uint32_t kJournalTaskTypeId = HashTypeName("hxCJournalTaskComponent");
constexpr uint32_t kActTriggerTypeId = HashTypeName("hxCActTriggerComponent");

// A sprite this small is a placeholder that is not shown when the entity has other pictures.
constexpr int kPlaceholderSpriteSize = 2;

hxCAttributeComponent* GetAttributes(const hxIEntity& entity) {
    return entity.GetComponent<hxCAttributeComponent>();
}

// True only for a sprite component whose sprite is at most kPlaceholderSpriteSize pixels in either
// dimension: a 2x400 strip counts, a 3x3 sprite does not, and other scene components never do.
bool IsPlaceholderSprite(hxISceneComponent* component) {
    auto* spriteComponent = dynamic_cast<hxCSpriteComponent*>(component);
    if (spriteComponent == nullptr || spriteComponent->GetSprite() == nullptr)
        return false;
    hxISprite& sprite = *spriteComponent->GetSprite();
    return sprite.GetWidth() <= kPlaceholderSpriteSize || sprite.GetHeight() <= kPlaceholderSpriteSize;
}
} // namespace

// miniGames is declared before roundEnd, so it already exists when the sequence is handed a
// reference to it.
hxCEntityManager::hxCEntityManager(std::string scenePath, const hxCAttributeSet& parameters,
                                   uint32_t actNumber)
    : scenePath(std::move(scenePath)), parameters(parameters), actNumber(actNumber),
      miniGames(std::make_unique<hxCMiniGameController>(*this)),
      roundEnd(std::make_unique<hxCRoundEndSequence>(*this, *miniGames)) {}

hxCEntityManager::~hxCEntityManager() {
    // The sequence's last hand-over may still look at the entities.
    roundEnd.reset();
    // The controller goes second because the sequence holds a reference to it.
    miniGames.reset();
}

void hxCEntityManager::CheckGroupDone() {
    hxCSceneGroup* group = GetCurrentGroup();
    // A missing current group counts as done; nothing in this class clears the flag again.
    if (group == nullptr || hxCCollecting::IsGroupDone(*group, static_cast<int>(actNumber)))
        completionCheckPending = true;
}

void hxCEntityManager::Update(uint32_t elapsedMs) {
    if (hxCSceneGroup* group = GetCurrentGroup()) {
        FncComponentUpdate update(elapsedMs);
        for (auto& entity : group->entities)
            entity->ForEachComponent(update);
    }
    // A level with no groups at all counts as finished unless it is already leaving.
    if (groups.empty() && !completionCheckPending && !leaving)
        completionCheckPending = true;
    OnUpdate(elapsedMs);
}

// Layout: extra data, the act number, a key line and a value line per level variable,
// "nextLevEnd", then each entity's component data followed by an "*ENT*" line. Groups are not
// written; Load rebuilds them.
void hxCEntityManager::Save(hxCSaveText& text) {
    SaveExtra(text);
    text.WriteUnsigned(actNumber);
    for (const auto& [key, value] : levelVariables) {
        text.WriteLine(key);
        text.WriteLine(value);
    }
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
    LoadExtra(text);
    if (!text.IsEmpty()) {
        uint32_t savedAct = text.ReadUnsigned();
        // A saved act at or past the level's act is taken without the intro (level act 2, saved 5
        // gives 5). A level made for act 1 takes a saved 0 and keeps the intro pending. Otherwise
        // the level's act stays and a recheck is flagged (level act 3, saved 2).
        if (savedAct >= actNumber) {
            actNumber = savedAct;
            actIntroPending = false;
        } else if (actNumber == 1) {
            actNumber = savedAct;
            actIntroPending = true;
        } else {
            actRecheckPending = true;
        }
    }
    // emplace leaves an existing key alone, so a repeated key keeps its first value.
    while (!text.IsEmpty()) {
        std::string key(text.TakeLine());
        if (key == kNextLevelEnd)
            break;
        std::string value(text.TakeLine());
        levelVariables.emplace(key, value);
    }

    // Ids count up from 0 in record order: Background, A, Background, B give group 0 {Background,
    // A} and group 1 {Background, B}. The first loaded entity opens group 0 whatever its name.
    int32_t nextGroupId = 0;
    int recordNumber = 0;
    while (!text.IsEmpty()) {
        std::string_view record = text.TakeRecord(kEntityRecordEnd);
        // Counted before loading, so diagnostics number dropped records too.
        ++recordNumber;
        std::unique_ptr<hxIEntity> entity = LoadEntity(record, recordNumber);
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

std::unique_ptr<hxIEntity> hxCEntityManager::LoadEntity(std::string_view record, int recordNumber) {
    hxCHOGEntityFactory* entityFactory = hxGetEntityFactory();
    hxIComponentFactory* componentFactory = hxGetComponentFactory();
    if (entityFactory == nullptr || componentFactory == nullptr)
        return nullptr;
    std::unique_ptr<hxIEntity> entity = entityFactory->CreateEmptyEntity();
    hxCSaveText recordText{std::string(record)};
    // A record is finished when only a lone newline remains; each component's data begins with its
    // type id.
    while (!recordText.IsEmpty() && recordText.GetRemaining() != "\n") {
        uint32_t typeId = recordText.ReadUnsigned();
        // The length of a component's data is not recorded, so an unknown component makes the rest of the
        // record unreadable.
        std::unique_ptr<hxIComponent> component = componentFactory->Create(typeId, entity.get());
        if (component == nullptr) {
            std::cout << scenePath << ": saved entity " << recordNumber
                      << " names the unknown component type " << typeId << "; entity dropped\n";
            return nullptr;
        }
        // Taken before ownership moves into the entity, so the component can still be loaded after
        // it is stored.
        hxIComponent* loaded = component.get();
        if (!entity->StoreComponent(std::move(component))) {
            std::cout << scenePath << ": saved entity " << recordNumber << " holds component type " << typeId
                      << " twice; entity dropped\n";
            return nullptr;
        }
        loaded->Load(recordText);
        // Reading past the record's end drops the whole entity, not just this component.
        if (recordText.WasOverrun()) {
            std::cout << scenePath << ": saved entity " << recordNumber << " ends inside its "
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
    // The main group is also shown for a close-up whose first entity has no sprite or one unlike
    // the screen size. On an 800x600 screen a 400x300 close-up is shown over it; an 800x600 one is
    // shown alone.
    bool showMainPicture = group->id == 0;
    if (!showMainPicture && !group->entities.empty()) {
        // A close-up that does not fill the screen is drawn over the main picture.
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
    // The main group's entities are added first and the close-up's after them; the id test keeps
    // group 0 from being added twice.
    if (group->id != 0)
        for (auto& entity : group->entities)
            ShowEntity(*entity);
}

hxIEntity* hxCEntityManager::CreateEntityInGroup(const std::string& name, int32_t groupId,
                                                 const std::string& folder) {
    // The hook runs before the factory check, so it is called even when no entity is made.
    OnCreateEntity(name, folder);
    hxCHOGEntityFactory* factory = hxGetEntityFactory();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<hxIEntity> entity = factory->CreateEntityFromName(name);
    if (entity == nullptr)
        return nullptr;
    // Only the last group is compared, so an id seen again after another group opens a second
    // group with that id, and GetCurrentGroup finds only the first.
    if (groups.empty() || groups.back().id != groupId)
        groups.push_back(hxCSceneGroup{groupId, {}});
    groups.back().entities.push_back(std::move(entity));
    return groups.back().entities.back().get();
}

void hxCEntityManager::SetUpEntity(const std::string& name, const std::string& folder) {
    OnCreateEntity(name, folder);
    // The last appended entity is the one CreateEntityInGroup just made only when that call
    // succeeded; OnCreateEntity runs again here.
    hxIEntity* entity = GetLastEntity();
    if (entity == nullptr)
        return;
    std::string entityFolder = hxCSceneFiles::GetFolderBeforeSplit(folder);
    // Without an attribute component no markers are stored and no journal or act-trigger component
    // is added, but Init still runs on every component.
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
    FncComponentInit init;
    entity->ForEachComponent(init);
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
    // Walks backwards so later entities win; the first entity with any mouse-over component hit is
    // returned.
    for (auto entity = group->entities.rbegin(); entity != group->entities.rend(); ++entity) {
        if (entity->get() == excluded)
            continue;
        for (hxIMouseOverComponent* mouseOver : (*entity)->GetMouseOverComponents())
            if (mouseOver->IsMouseOver(point, mode))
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
    hxCAttributeComponent* attributes = GetAttributes(entity);
    if (attributes != nullptr && attributes->GetBool("unLinked"))
        return;
    // Placeholders are skipped only beside something else: an entity with a 1x1 sprite and an
    // animation shows the animation, one with only the 1x1 sprite shows it. Components are added
    // in reverse order.
    bool skipPlaceholders = sceneComponents.size() >= 2;
    for (auto component = sceneComponents.rbegin(); component != sceneComponents.rend(); ++component) {
        if (skipPlaceholders && IsPlaceholderSprite(*component))
            continue;
        (*component)->AddToScene();
    }
}

// Unlike ShowEntity, the unLinked attribute is not checked.
void hxCEntityManager::SetEntityShown(hxIEntity& entity, bool shown, bool inCurrentGroup) {
    if (!inCurrentGroup)
        return;
    std::vector<hxISceneComponent*> sceneComponents = entity.GetComponentsOf<hxISceneComponent>();
    bool skipPlaceholders = sceneComponents.size() >= 2;
    for (auto component = sceneComponents.rbegin(); component != sceneComponents.rend(); ++component) {
        if (skipPlaceholders && IsPlaceholderSprite(*component))
            continue;
        if (shown)
            (*component)->AddToScene();
        else
            (*component)->RemoveFromScene();
    }
}

void hxCEntityManager::ReadNextLevelTable() {
    // Acts 0 to 29; operator[] overwrites any value already held for the key.
    for (int act = 0; act < kNextLevelKeyCount; ++act) {
        std::string key = "ACT" + std::to_string(act) + "NextLev";
        std::string value = parameters.GetString(key);
        if (!value.empty())
            levelVariables[key] = value;
    }
}

void hxCEntityManager::AdvanceAct() {
    // The key uses the act that is ending: finishing act 2 looks up "ACT2NextLev" and moves to act
    // 3 whether or not an entry exists.
    std::string key = "ACT" + std::to_string(actNumber) + "NextLev";
    ++actNumber;
    actIntroPending = true;
    auto found = levelVariables.find(key);
    if (found != levelVariables.end()) {
        leaving = true;
        nextLevel = found->second;
    }
}
