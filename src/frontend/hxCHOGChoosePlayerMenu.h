#pragma once
// The player selection ("hxCHOGChoosePlayerMenu", window "ChoosePlayerMenuWindow"): a fixed row of slot
// buttons "ChoosePlayerProfile0", 1, ... lists the players; a click on a slot makes that player current at
// once; OK returns to the main menu, New opens the new-player dialog, Delete removes the current player
// after a confirmation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCHOGChoosePlayerMenu : public hxIHOGMenu {
  public:
    hxCHOGChoosePlayerMenu();
    ~hxCHOGChoosePlayerMenu() override;

    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }
    // Configures the delete confirmation opened in the previous update, then the children.
    void Update(int elapsedMs) override;

    // OK, New and Delete for the number of players.
    void RefreshButtons();
    // The slots: a label and the highlight of the current player for each player, the rest hidden.
    void RefreshSlots();
    int GetSlotCount() const { return slotCount; }

    // the actions
    struct fncChoosePlayerOKAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncChoosePlayerCreateAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncChoosePlayerDeleteAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncChoosePlayerSlotAction : fncButtonAction {
        explicit fncChoosePlayerSlotAction(int slot) : slot(slot) {}
        void Invoke() override;
        int slot; // the slot's index, the player's index
    };
    struct fncChoosePlayerDeleteConfirmAction : fncButtonAction {
        explicit fncChoosePlayerDeleteConfirmAction(bool confirm) : confirm(confirm) {}
        void Invoke() override;
        bool confirm; // true for Yes
    };

    static constexpr const char* kClassName = "hxCHOGChoosePlayerMenu";
    static constexpr const char* kSlotFormat = "ChoosePlayerProfile%d";

  private:
    bool deletePending = false; // the confirmation was opened and is configured in the next update
    int slotCount = 0;          // slot buttons found in the layout
    fncChoosePlayerOKAction okAction;
    fncChoosePlayerCreateAction createAction;
    fncChoosePlayerDeleteAction deleteAction;
    std::vector<std::unique_ptr<fncChoosePlayerSlotAction>> slotActions; // one per slot button
    fncChoosePlayerDeleteConfirmAction deleteYes{true};
    fncChoosePlayerDeleteConfirmAction deleteNo{false};
};
