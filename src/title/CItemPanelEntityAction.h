#pragma once
// What the title's answers to collected items share: the level's item panel they credit, the floating score
// some show over the item, and their callback in a component's collection action slot. Made by the level
// when it is loaded; while one lives its callback is its kind's collection action.

#include <functional>
#include <memory>

class hxCEntityManager;
class hxIEntity;
class hxIParticleSprite;
class CSecondaryGUI;

class CItemPanelEntityAction {
  public:
    using ItemPanelLookup = std::function<CSecondaryGUI*()>;

    // Removes the floating score from the scene.
    virtual ~CItemPanelEntityAction();
    CItemPanelEntityAction(const CItemPanelEntityAction&) = delete;
    CItemPanelEntityAction& operator=(const CItemPanelEntityAction&) = delete;

    // Hands a collected item to OnCollected, with the level's item panel; nothing happens without one.
    void Collect(hxIEntity& collected);
    const std::shared_ptr<hxIParticleSprite>& GetScoreParticle() const { return scoreParticle; }

  protected:
    // scoreParticleFile: the floating score's effect, or none.
    CItemPanelEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel,
                           const char* scoreParticleFile);

    virtual void OnCollected(CSecondaryGUI& panel, hxIEntity& collected) = 0;
    // The item credited to the panel, whose score and counts show it.
    static void CreditToPanel(CSecondaryGUI& panel, hxIEntity& collected);
    // A found item: the "find_tot" sound, then its credit and the floating score over it; a skill item gets
    // the sound alone (the skill game credits it).
    void CreditFind(CSecondaryGUI& panel, hxIEntity& collected);

    // Installs the action's callback in Component's collection action slot while it lives (a member of the
    // derived action, so the callback goes before the rest of the action).
    template <class Component> class SlotCallback {
      public:
        explicit SlotCallback(CItemPanelEntityAction& action) {
            auto installed = std::make_unique<FncCollect>(action);
            callback = installed.get();
            Component::InstallCollectionAction(std::move(installed));
        }
        // Empties the slot when it still holds this callback.
        ~SlotCallback() { Component::ReleaseCollectionAction(callback); }
        SlotCallback(const SlotCallback&) = delete;
        SlotCallback& operator=(const SlotCallback&) = delete;

      private:
        struct FncCollect : Component::FncCollectionAction {
            explicit FncCollect(CItemPanelEntityAction& action) : action(action) {}
            void operator()(hxIEntity& collected) override { action.Collect(collected); }
            CItemPanelEntityAction& action;
        };
        FncCollect* callback = nullptr; // owned by the slot
    };

    hxCEntityManager& manager;

  private:
    ItemPanelLookup itemPanel; // the level's item panel, or none
    std::shared_ptr<hxIParticleSprite> scoreParticle;
};
