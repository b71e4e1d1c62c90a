#pragma once
// The title's answer to a collected find-list item: the "find_tot" sound, the item credited to the item
// panel and a floating 25-point score over the item. Made by the level when it is loaded; while it lives its
// callback is the find list's collection action.

#include "hog/hxCCollectionListComponent.h"
#include "title/CItemPanelEntityAction.h"

class CCollectionListEntityAction : public CItemPanelEntityAction {
  public:
    // Installs its callback.
    CCollectionListEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);

    static constexpr const char* kScoreParticle = "fx/score/plus25.lua";

  protected:
    void OnCollected(CSecondaryGUI& panel, hxIEntity& collected) override;

  private:
    SlotCallback<hxCCollectionListComponent> callback{*this};
};
