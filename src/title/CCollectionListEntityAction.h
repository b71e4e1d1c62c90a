#pragma once
// The title's answer to a collected find-list item: the "find_tot" sound, the item credited to the item
// panel and a floating 25-point score over the item. Made by the level when it is loaded; while it lives its
// callback is the find list's collection action.

#include <functional>
#include <memory>

#include "hog/hxCCollectionListComponent.h"

class hxCEntityManager;
class hxIParticleSprite;
class CSecondaryGUI;

class CCollectionListEntityAction {
  public:
    using ItemPanelLookup = std::function<CSecondaryGUI*()>;

    struct FncCollect : hxCCollectionListComponent::FncCollectionAction {
        FncCollect(CCollectionListEntityAction& action, ItemPanelLookup itemPanel)
            : action(action), itemPanel(std::move(itemPanel)) {}
        void operator()(hxIEntity& collected) override;
        CCollectionListEntityAction& action;
        ItemPanelLookup itemPanel; // the level's item panel, or none
    };

    // Installs its callback.
    CCollectionListEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);
    // Empties the slot when it still holds this action's callback.
    ~CCollectionListEntityAction();
    CCollectionListEntityAction(const CCollectionListEntityAction&) = delete;
    CCollectionListEntityAction& operator=(const CCollectionListEntityAction&) = delete;

    const std::shared_ptr<hxIParticleSprite>& GetScoreParticle() const { return scoreParticle; }
    static constexpr const char* kScoreParticle = "fx/score/plus25.lua";

  private:
    hxCEntityManager& manager;
    FncCollect* callback = nullptr; // owned by the slot
    std::shared_ptr<hxIParticleSprite> scoreParticle;
};
