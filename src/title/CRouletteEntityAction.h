#pragma once
// The title's answer to a collected skill item: the item panel opens the skill game. Made by the level when
// it is loaded; while it lives its callback is the roulette collection action.

#include <functional>

#include "hog/hxCRouletteComponent.h"

class hxCEntityManager;
class CSecondaryGUI;

class CRouletteEntityAction {
  public:
    using ItemPanelLookup = std::function<CSecondaryGUI*()>;

    struct FncCollect : hxCRouletteComponent::FncCollectionAction {
        FncCollect(CRouletteEntityAction& action, ItemPanelLookup itemPanel)
            : action(action), itemPanel(std::move(itemPanel)) {}
        void operator()(hxIEntity& collected) override;
        CRouletteEntityAction& action;
        ItemPanelLookup itemPanel; // the level's item panel, or none
    };

    // Installs its callback.
    CRouletteEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);
    // Empties the slot when it still holds this action's callback.
    ~CRouletteEntityAction();
    CRouletteEntityAction(const CRouletteEntityAction&) = delete;
    CRouletteEntityAction& operator=(const CRouletteEntityAction&) = delete;

  private:
    hxCEntityManager& manager;
    FncCollect* callback = nullptr; // owned by the slot
};
