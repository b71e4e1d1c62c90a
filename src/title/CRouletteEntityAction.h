#pragma once
// The title's answer to a collected skill item: the item panel opens the skill game. Made by the level when
// it is loaded; while it lives its callback is the roulette collection action.

#include "hog/hxCRouletteComponent.h"
#include "title/CItemPanelEntityAction.h"

class CRouletteEntityAction : public CItemPanelEntityAction {
  public:
    // Installs its callback.
    CRouletteEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);

  protected:
    void OnCollected(CSecondaryGUI& panel, hxIEntity& collected) override;

  private:
    SlotCallback<hxCRouletteComponent> callback{*this};
};
