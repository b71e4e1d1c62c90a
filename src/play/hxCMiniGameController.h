#pragma once
// The level's mini-game controller, owned by the entity manager: it reads the mini-game options, gathers
// each sub-scene's pieces into piece groups and sets them up in a fixed order, hands clicks to the pieces,
// carries a picked-up jigsaw piece, refreshes a sub-scene's pieces when it is entered, marks missed clicks
// in spot the difference and keeps the differences counter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entity/hxISelectableMiniGameComponent.h"
#include "minigames/hxCMiniGameEffects.h"
#include "minigames/hxSMiniGameOptions.h"
#include "platform/hxIPlatform.h"

class hxCAttributeSet;
class hxCEntityManager;
class hxIEntity;
struct hxCSceneGroup;

class hxCMiniGameController {
  public:
    // The size handed to the pieces before scaling (screen pixels).
    static constexpr int kBaseTolerance = 40;
    static constexpr const char* kCrossAnimation = "diff/cross.xml";
    static constexpr const char* kDifferencesElement = "GUIMiniGameDifferences";
    // Scene-name stems of the six kinds of mini-game level.
    static const char* const kSceneStems[6];

    explicit hxCMiniGameController(hxCEntityManager& manager);
    ~hxCMiniGameController();
    hxCMiniGameController(const hxCMiniGameController&) = delete;
    hxCMiniGameController& operator=(const hxCMiniGameController&) = delete;

    // Whether a scene name (or path) names a mini-game level: its file name starts with a kind's stem.
    static bool IsMiniGameScene(const std::string& sceneName);
    // The stem of kSceneStems the scene's file name starts with, or none.
    static const char* GetSceneStem(const std::string& sceneName);

    // set-up
    // "JIGOrdered", "JIGLayerOrdered", "FullReset", "JTDTipReset": each on only when its value is 1.
    void ReadOptions(const hxCAttributeSet& parameters);
    // Gathers the sub-scene's pieces, kind by kind, into new piece groups, then sets them up; a fresh level
    // (not restoring) is scrambled.
    void SetUp(hxCSceneGroup& subScene, bool restoring);
    // Drops the piece groups and sets up every group of the manager.
    void SetUpAll(bool restoring);
    // Links the rotate pieces of the current group (level start, fresh or restored).
    void LinkRotatePieces();

    // play
    // The click on a piece that nothing else took; true when the piece took it.
    bool Select(hxIEntity& entity);
    // A sub-scene is shown: its pieces are refreshed, joined dots hidden and the counter updated.
    void Enter(hxCSceneGroup& subScene);
    // A click that hit no piece (spot the difference marks it with a cross).
    void OnMissedClick(const hxSPoint& point);
    // Updates "GUIMiniGameDifferences" for the current sub-scene.
    void UpdateDifferencesCounter();

    // the carried jigsaw piece
    // Picks up an unplaced jigsaw piece of the current group into the hand; true when picked up.
    bool TryPickUp(hxIEntity& entity);
    hxIEntity* GetHeldPiece() const { return heldPiece; }
    // The held piece follows the pointer.
    void MoveHeldPiece(const hxSPoint& point);
    // Drops the held piece; true when a piece was held (the hand is then empty).
    bool DropHeldPiece();

    // the round end
    // Every piece of the sub-scene is solved, locks leave the picture, layers and dots are put right.
    void SolveSubScene(hxCSceneGroup& subScene);
    // The rotate pieces stop taking clicks.
    void FreezeRotatePieces();

    // questions
    const hxSMiniGameOptions& GetOptions() const { return options; }
    hxPieceGroups& GetPieceGroups() { return pieceGroups; }
    // The scene group each piece group came from, by index.
    const std::vector<int32_t>& GetPieceGroupScenes() const { return pieceGroupScenes; }
    hxIEntity* GetSelection() const { return selection; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool HasMissMarker() const { return missMarker != nullptr; }

  private:
    // The sub-scene's piece groups of the kind whose component has this type id.
    std::vector<std::vector<hxIEntity*>*> GroupsOfKind(uint32_t typeId, int32_t sceneId);
    // The sub-scene's entity list takes the saved order back, and the pictures are drawn in it again.
    void RestoreLayers(hxCSceneGroup& subScene);

    hxCEntityManager& manager;  // owner
    int width = kBaseTolerance; // handed to OnSelect and the jigsaw drop
    int height = kBaseTolerance;
    hxIEntity* selection = nullptr;                         // the piece selected last
    hxSMiniGameOptions options;                             // from the level parameters
    std::shared_ptr<hxCMiniGameEffects::Marker> missMarker; // the cross of a missed click
    hxPieceGroups pieceGroups;                              // per sub-scene, the pieces of each kind
    std::vector<int32_t> pieceGroupScenes;                  // the scene group of each piece group
    std::vector<hxIEntity*> savedLayerOrder;                // the sub-scene's list before a pick-up
    hxIEntity* heldPiece = nullptr;                         // the jigsaw piece in the hand, or none
};
