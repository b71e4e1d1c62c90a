#pragma once
// The title's answer to a collected bonus item: the "find_tot" sound, the item credited to the item panel
// and a floating 100-point score over the item. Items also on the find list are left to the find list's
// action. Made by the level when it is loaded; while it lives its callback is the bonus collection action.

#include <functional>
#include <memory>

#include "hog/hxCBonusComponent.h"

class hxCEntityManager;
class hxIParticleSprite;
class CSecondaryGUI;

class CBonusEntityAction {
  public:
    using ItemPanelLookup = std::function<CSecondaryGUI*()>;

    struct FncCollect : hxCBonusComponent::FncCollectionAction {
        FncCollect(CBonusEntityAction& action, ItemPanelLookup itemPanel)
            : action(action), itemPanel(std::move(itemPanel)) {}
        void operator()(hxIEntity& collected) override;
        CBonusEntityAction& action;
        ItemPanelLookup itemPanel; // the level's item panel, or none
    };

    // Installs its callback.
    CBonusEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel);
    // Empties the slot when it still holds this action's callback.
    ~CBonusEntityAction();
    CBonusEntityAction(const CBonusEntityAction&) = delete;
    CBonusEntityAction& operator=(const CBonusEntityAction&) = delete;

    const std::shared_ptr<hxIParticleSprite>& GetScoreParticle() const { return scoreParticle; }
    static constexpr const char* kScoreParticle = "fx/score/plus100.lua";

  private:
    hxCEntityManager& manager;
    FncCollect* callback = nullptr; // owned by the slot
    std::shared_ptr<hxIParticleSprite> scoreParticle;
};
