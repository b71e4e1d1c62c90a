#pragma once
// The title's answer to a collected bonus item: the "find_tot" sound, the item credited to the item panel
// and a floating 100-point score over the item. Items also on the find list are left to the find list's
// action. Made by the level when it is loaded; while it lives its callback is the bonus collection action.

#include "hog/hxCBonusComponent.h"
#include "title/CItemPanelEntityAction.h"

class CBonusEntityAction : public CItemPanelEntityAction {
  public:
    // Installs its callback.
    CBonusEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);

    static constexpr const char* kScoreParticle = "fx/score/plus100.lua";

  protected:
    void OnCollected(CSecondaryGUI& panel, hxIEntity& collected) override;

  private:
    SlotCallback<hxCBonusComponent> callback{*this};
};
