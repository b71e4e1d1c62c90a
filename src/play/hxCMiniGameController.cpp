/*
 * Sets up and plays the mini-game pieces of a level's sub-scenes. SetUpAll rebuilds pieceGroups,
 * one list per piece kind present in each sub-scene, with pieceGroupScenes holding that
 * sub-scene's id at the same index. SetUp then places the pieces, scrambles or restores them and
 * initialises them in a fixed order. During play, Select hands a click to a piece's first
 * selectable component together with the piece groups and the scaled tolerance. TryPickUp,
 * MoveHeldPiece and DropHeldPiece carry one jigsaw piece at a time, while savedLayerOrder
 * remembers the entity order to put back. OnMissedClick and UpdateDifferencesCounter serve spot
 * the difference, and SolveSubScene and FreezeRotatePieces end a round.
 */
#include "play/hxCMiniGameController.h"

#include <algorithm>
#include <cstdio>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCSceneGroup.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "entity/hxTypeHash.h"
#include "gui/hxCTextBox.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "minigames/hxCFlipsawComponent.h"
#include "minigames/hxCJigsawComponent.h"
#include "minigames/hxCJoinTheDotsComponent.h"
#include "minigames/hxCMiniGamePieces.h"
#include "minigames/hxCPairsComponent.h"
#include "minigames/hxCRotateComponent.h"
#include "minigames/hxCSpotTheDiffComponent.h"
#include "platform/hxIPublisher.h"
#include "platform/hxISprite.h"
#include "play/hxCEntityManager.h"

namespace {
// Any entity whose name contains this marker is lifted above the pieces, wherever in the name the
// marker appears.
const char* const kTopMarker = "TOP-";
const char* const kMissSetting = "sfxDiffMissedClick";
const char* const kMissDefault = "audio/sfx/fail.ogg";
// The lock component is named rather than included: its type id is the hash of its name.
constexpr uint32_t kLockTypeId = HashTypeName("hxCLockComponent");

// The piece kinds in the order their groups are made for a sub-scene.
uint32_t KindTypeId(size_t kind) {
    // Kinds 0 to 4 map one to one; every other index, 5 included, is join the dots. The order
    // matches kSceneStems.
    switch (kind) {
    case 0:
        return hxCJigsawComponent::TypeId();
    case 1:
        return hxCFlipsawComponent::TypeId();
    case 2:
        return hxCRotateComponent::TypeId();
    case 3:
        return hxCPairsComponent::TypeId();
    case 4:
        return hxCSpotTheDiffComponent::TypeId();
    default:
        return hxCJoinTheDotsComponent::TypeId();
    }
}
// The number of kinds SetUp walks through, 0 to 5.
constexpr size_t kKindCount = 6;

// Raw pointers in the group's current order; they are only views, and the group still owns the
// entities.
std::vector<hxIEntity*> EntitiesOf(const hxCSceneGroup& group) {
    std::vector<hxIEntity*> entities;
    entities.reserve(group.entities.size());
    for (const auto& entity : group.entities)
        entities.push_back(entity.get());
    return entities;
}

// Runs action on each entity that has the component, in list order; capture-less lambdas convert
// to the function pointer.
template <class Component>
void ForEachPiece(const std::vector<hxIEntity*>& entities, void (*action)(Component&)) {
    for (hxIEntity* entity : entities)
        if (auto* piece = entity->GetComponent<Component>())
            action(*piece);
}
} // namespace

// Same order as KindTypeId, so stem k names a level of kind k.
const char* const hxCMiniGameController::kSceneStems[6] = {"jig_", "flp_", "rot_", "prs_", "diff_", "jtd_"};

// width and height start at kBaseTolerance and are scaled by the platform when one is registered;
// without one they stay at 40.
hxCMiniGameController::hxCMiniGameController(hxCEntityManager& manager) : manager(manager) {
    if (hxIPlatform* platform = hxGetPlatform()) {
        platform->ScaleLength(width);
        platform->ScaleLength(height);
    }
}

hxCMiniGameController::~hxCMiniGameController() {
    if (missMarker != nullptr && missMarker->GetSprite().IsInScene())
        missMarker->GetSprite().RemoveFromScene();
}

bool hxCMiniGameController::IsMiniGameScene(const std::string& sceneName) {
    return GetSceneStem(sceneName) != nullptr;
}

const char* hxCMiniGameController::GetSceneStem(const std::string& sceneName) {
    // Only the file name after the last slash is tested, and the first stem it starts with wins.
    // "levels/diff_kitchen" gives "diff_", while "diff_" inside a folder name does not count.
    const size_t slash = sceneName.rfind('/');
    const std::string file = slash == std::string::npos ? sceneName : sceneName.substr(slash + 1);
    for (const char* stem : kSceneStems)
        if (file.rfind(stem, 0) == 0)
            return stem;
    return nullptr;
}

void hxCMiniGameController::ReadOptions(const hxCAttributeSet& parameters) {
    // Only the value 1 switches an option on; a missing value, 0 or 2 leaves it off.
    options.ordered = parameters.GetInt("JIGOrdered", 0) == 1;
    options.layerOrdered = parameters.GetInt("JIGLayerOrdered", 0) == 1;
    options.fullReset = parameters.GetInt("FullReset", 0) == 1;
    options.tipReset = parameters.GetInt("JTDTipReset", 0) == 1;
}

void hxCMiniGameController::SetUp(hxCSceneGroup& subScene, bool restoring) {
    const std::vector<hxIEntity*> entities = EntitiesOf(subScene);
    // 1: one group per kind, in the sub-scene's order
    bool anyPiece = false;
    // An entity with components of two kinds lands in both groups. A kind with no entity makes no
    // group, so group indices are not kind numbers.
    for (size_t kind = 0; kind < kKindCount; ++kind) {
        std::vector<hxIEntity*> group;
        for (hxIEntity* entity : entities)
            if (entity->GetComponent(KindTypeId(kind)) != nullptr)
                group.push_back(entity);
        if (group.empty())
            continue;
        anyPiece = true;
        // pieceGroups and pieceGroupScenes grow together and must stay the same length, since
        // GroupsOfKind reads both through one index.
        pieceGroups.push_back(std::move(group));
        pieceGroupScenes.push_back(subScene.id);
    }
    // 2: layers marked "TOP-" are drawn over the pieces' stack
    if (anyPiece)
        for (hxIEntity* entity : entities)
            if (hxCMiniGamePieces::NameOf(*entity).find(kTopMarker) != std::string::npos)
                if (hxISprite* sprite = hxCMiniGamePieces::SpriteOf(*entity))
                    sprite->SetLayer(1);
    // 3, 4: jigsaw anchors, dot masks
    hxCJigsawComponent::SetUpPlacement(entities);
    // Placement anchors and dot masks are set up on every call, restoring or not, before any
    // scramble or Init.
    hxCJoinTheDotsComponent::SetUpDots(entities);
    // 5: the scramble of a fresh level
    if (!restoring) {
        // Flipsaw homes are recorded for the whole group before the kScrambleRounds rounds move
        // its pieces.
        for (std::vector<hxIEntity*>* group : GroupsOfKind(hxCFlipsawComponent::TypeId(), subScene.id)) {
            hxCFlipsawComponent::SetHomes(*group);
            for (int round = 0; round < hxCFlipsawComponent::kScrambleRounds; ++round)
                hxCFlipsawComponent::ScrambleRound(*group);
        }
        // On a fresh level only, cards are dealt, jigsaw pieces are scrambled with the level
        // parameters, rotate groups are scrambled and dots are initialised. The options reach the
        // dots and the jigsaw pieces after their scramble.
        ForEachPiece<hxCPairsComponent>(entities, [](hxCPairsComponent& card) { card.Deal(); });
        for (hxIEntity* entity : entities)
            if (auto* piece = entity->GetComponent<hxCJigsawComponent>())
                piece->Scramble(manager.GetParameters());
        for (std::vector<hxIEntity*>* group : GroupsOfKind(hxCRotateComponent::TypeId(), subScene.id))
            hxCRotateComponent::ScrambleGroup(*group);
        for (hxIEntity* entity : entities)
            if (auto* dot = entity->GetComponent<hxCJoinTheDotsComponent>()) {
                dot->Init();
                dot->SetOptions(options);
            }
        for (hxIEntity* entity : entities)
            if (auto* piece = entity->GetComponent<hxCJigsawComponent>())
                piece->SetOptions(options);
    }
    // A restored rotate piece keeps its number of positions
    if (restoring)
        for (hxIEntity* entity : entities)
            if (auto* piece = entity->GetComponent<hxCRotateComponent>())
                piece->RestoreSteps(manager.GetParameters());
    // 6: Init, kind by kind
    ForEachPiece<hxCJigsawComponent>(entities, [](hxCJigsawComponent& piece) { piece.Init(); });
    // Init runs on every load in this order: jigsaw, rotate, spot the difference, pairs. Flipsaw
    // pieces get no Init here, and join-the-dots pieces get only the fresh-level Init above.
    ForEachPiece<hxCRotateComponent>(entities, [](hxCRotateComponent& piece) { piece.Init(); });
    ForEachPiece<hxCSpotTheDiffComponent>(entities, [](hxCSpotTheDiffComponent& piece) { piece.Init(); });
    ForEachPiece<hxCPairsComponent>(entities, [](hxCPairsComponent& card) { card.Init(); });
}

void hxCMiniGameController::SetUpAll(bool restoring) {
    // Clearing both lists first keeps them in step and stops SetUp from appending a second copy of
    // each group.
    pieceGroups.clear();
    pieceGroupScenes.clear();
    // selection and heldPiece are dropped because they may point at entities of the previous
    // set-up.
    selection = nullptr;
    heldPiece = nullptr;
    for (hxCSceneGroup& group : manager.GetGroupsForPlay())
        SetUp(group, restoring);
}

void hxCMiniGameController::LinkRotatePieces() {
    if (hxCSceneGroup* group = manager.GetCurrentGroup())
        hxCRotateComponent::LinkGroup(EntitiesOf(*group), manager.GetParameters());
}

bool hxCMiniGameController::Select(hxIEntity& entity) {
    const std::vector<hxISelectableMiniGameComponent*> selectable =
        entity.GetComponentsOf<hxISelectableMiniGameComponent>();
    bool taken = false;
    // Only the entity's first selectable component is asked; it receives the previous selection
    // and the tolerance width and height.
    if (!selectable.empty())
        taken = selectable.front()->OnSelect(pieceGroups, selection, width, height);
    if (taken) {
        selection = &entity;
        if (entity.GetComponent<hxCSpotTheDiffComponent>() != nullptr)
            UpdateDifferencesCounter();
    } else if (entity.GetComponent<hxCJoinTheDotsComponent>() == nullptr) {
        selection = nullptr;
    }
    return taken;
}

void hxCMiniGameController::Enter(hxCSceneGroup& subScene) {
    const std::vector<hxIEntity*> entities = EntitiesOf(subScene);
    // anyRefreshed is set only by entities with a selectable component, so entering a sub-scene
    // without pieces does not notify the publisher.
    bool anyRefreshed = false;
    for (hxIEntity* entity : entities) {
        const std::vector<hxISelectableMiniGameComponent*> selectable =
            entity->GetComponentsOf<hxISelectableMiniGameComponent>();
        if (selectable.empty())
            continue;
        selectable.front()->Refresh();
        anyRefreshed = true;
    }
    hxCJoinTheDotsComponent::HideJoinedDots(entities);
    // The counter is computed for the manager's current group id, not from subScene itself.
    UpdateDifferencesCounter();
    if (anyRefreshed)
        if (hxIPublisher* publisher = hxGetPublisher())
            publisher->OnMiniGameStarted(manager.GetScenePath());
}

void hxCMiniGameController::OnMissedClick(const hxSPoint& point) {
    // Misses are marked only in a sub-scene that has a spot-the-difference group.
    if (GroupsOfKind(hxCSpotTheDiffComponent::TypeId(), manager.GetCurrentGroupId()).empty())
        return;
    // The cross is made and added to the GUI scene once, and later misses move and restart the
    // same marker. If it cannot be made, only the sound plays.
    if (missMarker == nullptr) {
        missMarker = hxCMiniGameEffects::MakeMarker(kCrossAnimation);
        if (missMarker != nullptr)
            missMarker->GetSprite().AddToGuiScene();
    }
    if (missMarker != nullptr) {
        missMarker->GetSprite().SetPosition(point);
        missMarker->Restart();
    }
    hxCMiniGamePieces::PlaySetting(kMissSetting, kMissDefault);
}

void hxCMiniGameController::UpdateDifferencesCounter() {
    int members = 0;
    int found = 0;
    // Each spot-the-difference entity counts once as a member, and once more as found when it is
    // solved.
    for (std::vector<hxIEntity*>* group :
         GroupsOfKind(hxCSpotTheDiffComponent::TypeId(), manager.GetCurrentGroupId()))
        for (hxIEntity* entity : *group) {
            ++members;
            if (entity->GetComponent<hxCSpotTheDiffComponent>()->IsSolved())
                ++found;
        }
    // With no spot-the-difference pieces in the current sub-scene, the counter is left as it was.
    if (members == 0)
        return;
    hxCWindowManager* windows = hxGetWindowManager();
    auto* counter = windows != nullptr
                        ? dynamic_cast<hxCTextBox*>(windows->FindWindowNamed(kDifferencesElement))
                        : nullptr;
    if (counter == nullptr)
        return;
    char text[256];
    // Both counts are halved with integer division: 10 members with 5 solved show 2 of 5, and with
    // 6 solved show 3 of 5. snprintf cuts the text at 255 characters.
    std::snprintf(text, sizeof text, "%s %d %s %d", hxGuiLocalise("differences").c_str(), found / 2,
                  hxGuiLocalise("of").c_str(), members / 2);
    counter->SetRawText(text);
}

bool hxCMiniGameController::TryPickUp(hxIEntity& entity) {
    auto* piece = entity.GetComponent<hxCJigsawComponent>();
    hxCSceneGroup* subScene = manager.GetCurrentGroup();
    // Refused when the entity is not a jigsaw piece, is already placed, no group is current or the
    // hand already holds a piece, so at most one piece is carried.
    if (piece == nullptr || piece->IsPlaced() || subScene == nullptr || heldPiece != nullptr)
        return false;
    piece->PickUp();
    // The order is saved before the rotation, so RestoreLayers can put the list back later.
    savedLayerOrder = EntitiesOf(*subScene);
    // The piece moves to the end of the list, so it lies above every other entity.
    auto held = std::find_if(
        subScene->entities.begin(), subScene->entities.end(),
        [&entity](const std::unique_ptr<hxIEntity>& candidate) { return candidate.get() == &entity; });
    // std::rotate moves only the held entity: [A, B, C, D] with B picked up becomes [A, C, D, B].
    if (held != subScene->entities.end())
        std::rotate(held, held + 1, subScene->entities.end());
    heldPiece = &entity;
    return true;
}

void hxCMiniGameController::MoveHeldPiece(const hxSPoint& point) {
    if (heldPiece != nullptr)
        if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*heldPiece))
            picture->SetPosition(point.x, point.y);
}

bool hxCMiniGameController::DropHeldPiece() {
    if (heldPiece == nullptr)
        return false;
    hxIEntity* dropped = heldPiece;
    // The hand is emptied first, so the call returns true and the hand is free even when the held
    // entity has no jigsaw component.
    heldPiece = nullptr;
    auto* piece = dropped->GetComponent<hxCJigsawComponent>();
    if (piece == nullptr)
        return true;
    // MayBePlaced checks the piece against the piece groups, and Drop settles it using the
    // tolerance. A drop that does not fit resets the whole puzzle only under the full-reset
    // option.
    const bool fits = piece->Drop(piece->MayBePlaced(pieceGroups), width, height);
    if (!fits && (piece->GetOptions() & hxCJigsawComponent::kFullResetBit) != 0)
        hxCJigsawComponent::ResetPuzzle(pieceGroups);
    // Under the layer-ordered option, the saved entity order comes back after each drop.
    if ((piece->GetOptions() & hxCJigsawComponent::kLayerOrderedBit) != 0)
        if (hxCSceneGroup* subScene = manager.GetCurrentGroup())
            RestoreLayers(*subScene);
    return true;
}

void hxCMiniGameController::SolveSubScene(hxCSceneGroup& subScene) {
    bool anyJigsaw = false;
    for (const auto& entity : subScene.entities) {
        // Only the first boomerang component of each entity is solved.
        const std::vector<hxIBoomerangComponent*> pieces = entity->GetComponentsOf<hxIBoomerangComponent>();
        if (!pieces.empty())
            pieces.front()->Solve();
        if (entity->GetComponent(kLockTypeId) != nullptr)
            if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*entity))
                picture->RemoveFromScene();
        // Layers are restored only when the sub-scene holds a jigsaw piece, the one kind whose
        // pick-up here reorders the list.
        anyJigsaw = anyJigsaw || entity->GetComponent<hxCJigsawComponent>() != nullptr;
    }
    if (anyJigsaw)
        RestoreLayers(subScene);
    hxCJoinTheDotsComponent::HideJoinedDots(EntitiesOf(subScene));
}

void hxCMiniGameController::FreezeRotatePieces() {
    // The rotate pieces of every sub-scene's groups are frozen, not only those of the current one.
    for (std::vector<hxIEntity*>& group : pieceGroups)
        for (hxIEntity* entity : group)
            if (auto* piece = entity->GetComponent<hxCRotateComponent>())
                piece->Freeze();
}

std::vector<std::vector<hxIEntity*>*> hxCMiniGameController::GroupsOfKind(uint32_t typeId, int32_t sceneId) {
    std::vector<std::vector<hxIEntity*>*> found;
    // A group's kind is judged by its first entity, and only groups with the given sub-scene id
    // count.
    for (size_t index = 0; index < pieceGroups.size(); ++index)
        if (pieceGroupScenes[index] == sceneId && !pieceGroups[index].empty() &&
            pieceGroups[index].front()->GetComponent(typeId) != nullptr)
            found.push_back(&pieceGroups[index]);
    // The returned pointers point into pieceGroups and stay valid only while pieceGroups is not
    // resized or cleared.
    return found;
}

void hxCMiniGameController::RestoreLayers(hxCSceneGroup& subScene) {
    // With no saved order, the list stays as it is and only the pictures are re-added.
    if (!savedLayerOrder.empty()) {
        std::vector<std::unique_ptr<hxIEntity>> reordered;
        reordered.reserve(subScene.entities.size());
        // Each saved entity still in the list is moved over in saved order, leaving a null behind;
        // saved entities that left the list are skipped. Trace: saved [A, B, C, D] and current [A,
        // C, D, B, E] give [A, B, C, D] and then E.
        for (hxIEntity* wanted : savedLayerOrder)
            for (auto& entity : subScene.entities)
                if (entity.get() == wanted) {
                    reordered.push_back(std::move(entity));
                    break;
                }
        // Entities that joined the sub-scene since the pick-up keep their places at the end.
        for (auto& entity : subScene.entities)
            if (entity != nullptr)
                reordered.push_back(std::move(entity));
        subScene.entities = std::move(reordered);
    }
    // Each picture still in the scene is removed and added again in list order, so the drawing
    // order follows the list.
    for (const auto& entity : subScene.entities)
        if (hxCSpriteComponent* picture = hxCMiniGamePieces::PictureOf(*entity))
            if (picture->IsInScene()) {
                picture->RemoveFromScene();
                picture->AddToScene();
            }
}
