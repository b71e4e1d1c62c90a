#pragma once
// The in-game bar's window ("hxCHOGGUI" in a layout, window "HOGGUI"): the hint button "GUIHintButton", the
// Menu button "HOGGUIOptionsButton" (the pause menu), the optional map ("HOGGUIMapButton") and journal
// ("HOGGUIJournalButton") buttons and the inventory bar's scroll buttons. The find list and the inventory
// bar in it are driven by hxCGUI. The name of the bar's item under the pointer is the cursor manager's
// roll-over, which the entity manager asks for.

#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCGUI;
class hxCHOGGameLevel;
class hxIEntity;

class hxCHOGGUI : public hxIHOGMenu {
  public:
    // menu
    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // The menu factory's creator.
    static hxIHOGMenu* Create() { return new hxCHOGGUI(); }

    // Menu: the pause menu over this window.
    struct fncOptionsAction : fncButtonAction {
        explicit fncOptionsAction(hxCHOGGUI& window) : window(window) {}
        void Invoke() override;
        hxCHOGGUI& window;
    };
    // Hint: the level's hint manager looks for a target; when it finds one the button empties and refills
    // and the hint sound plays; otherwise the button stays full and silent.
    struct fncHintAction : fncButtonAction {
        void Invoke() override;
    };
    // Journal: opens the journal at the page of the scene being played (its "journalEntryUnlock"), else at
    // the player's page.
    struct fncJournalAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncScrollLeftAction : fncButtonAction {
        void Invoke() override;
    };
    struct fncScrollRightAction : fncButtonAction {
        void Invoke() override;
    };
    // Map: the map scene.
    struct fncMapAction : fncButtonAction {
        void Invoke() override;
    };

    static constexpr const char* kClassName = "hxCHOGGUI";
    static constexpr const char* kWindowName = "HOGGUI";
    static constexpr const char* kHintButtonName = "GUIHintButton";

  private:
    fncOptionsAction optionsAction{*this};
    fncHintAction hintAction;
    fncJournalAction journalAction;
    fncScrollLeftAction scrollLeftAction;
    fncScrollRightAction scrollRightAction;
    fncMapAction mapAction;
};
