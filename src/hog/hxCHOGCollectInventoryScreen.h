#pragma once
// The collect-inventory screen ("hxCHOGCollectInventoryScreen", window "CollectInventoryWindow"): shows an
// item the player has just received, its picture in "CollectInventoryItemGraphic" and its text in
// "CollectInventoryTxt"; "CollectInventoryDoneButton" closes it.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGCollectInventoryScreen : public hxIHOGMenu {
  public:
    static hxIHOGMenu* Create() { return new hxCHOGCollectInventoryScreen(); }

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // Shows the item's key: its big picture ("B.png") or else its icon, and the text "collect-" + key.
    void ShowItem(const std::string& key);

    struct fncDoneAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGCollectInventoryScreen";
    static constexpr const char* kWindowName = "CollectInventoryWindow";

  private:
    fncDoneAction doneAction;
};
