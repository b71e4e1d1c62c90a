#pragma once
// The tutorial's dialogue ("hxCHOGTutorialDialogue", window "TutorialDialogueWindow"): the current step's
// text in "TutorialDialogueTextBox" and a button "TuorialQuitButton" that ends the tutorial for good.

#include <cstdint>
#include <string>

#include "gui/fncButtonAction.h"
#include "gui/hxIHOGMenu.h"

class hxCTutorialManager;

class hxCHOGTutorialDialogue : public hxIHOGMenu {
  public:
    static hxIHOGMenu* Create() { return new hxCHOGTutorialDialogue(); }

    void Setup() override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kClassName; }

    // The manager that opened the dialogue; it closes the dialogue before it goes.
    void SetManager(hxCTutorialManager* owner) { manager = owner; }

    struct fncQuitTuorial : fncButtonAction {
        explicit fncQuitTuorial(hxCHOGTutorialDialogue& dialogue) : dialogue(dialogue) {}
        void Invoke() override;
        hxCHOGTutorialDialogue& dialogue;
    };

    static constexpr const char* kClassName = "hxCHOGTutorialDialogue";
    static constexpr const char* kQuitButton = "TuorialQuitButton";

  private:
    fncQuitTuorial quitAction{*this};
    hxCTutorialManager* manager = nullptr;
};
