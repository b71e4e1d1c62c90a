#pragma once
// The development mode ("--dev") for content authors: keys that reload the scene being played from its files
// and show what the game makes of it, drawn over the frame on top of everything else.
//   F5  reload: the scene's files are read again and the player's progress in it restored (ReloadLevel)
//   F6  layer view: every layer outlined with its name and kind, the hit masks shaded, and the pointer's
//       logical position with the layer under it
//   F7  what is left: why the round is not finished, entity by entity (also printed)

#include <string>
#include <vector>

#include "gui/hxIKeyListener.h"

class hxIEntity;

class hxCDevTools : public hxIKeyListener {
  public:
    static constexpr int kReloadKey = 0x74;    // F5
    static constexpr int kLayerViewKey = 0x75; // F6
    static constexpr int kWorkLeftKey = 0x76;  // F7
    // The font of the overlay's labels.
    static constexpr const char* kLabelFont = "fonts/Text.mvec";

    bool OnKeyDown(int key) override;
    // Draws the views that are on over the frame (after the scene, before the cursor).
    void Draw();

    bool IsLayerViewOn() const { return layerView; }
    bool IsWorkLeftOn() const { return workLeftView; }
    // Why the current round is not finished: one line per entity still to be found or used in the level's
    // current act ("close-up 1: PRE-key-chest: a lock, not yet opened"); empty when nothing is left or there
    // is no level.
    static std::vector<std::string> ListWorkLeft();
    // The kind of a layer as the entity factory names it ("REQ-", "NAVN-", "MASK-" for scenery).
    static std::string KindOf(const std::string& entityName);

  private:
    void DrawLayerView();
    void DrawWorkLeft();

    bool layerView = false;    // F6 view shown
    bool workLeftView = false; // F7 view shown
};
