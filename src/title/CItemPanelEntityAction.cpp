/*
 * Holds the shared behaviour of the title's collection actions. Collect looks up the level's item
 * panel and, if there is one, passes the item to the subclass's OnCollected. The helpers credit
 * the item to the panel and show the floating score. That effect is made once, in the constructor,
 * and reused for every find.
 */
#include "title/CItemPanelEntityAction.h"

#include "entity/hxIEntity.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCRouletteComponent.h"
#include "platform/hxIParticleSprite.h"
#include "title/CScoreEffect.h"
#include "title/CSecondaryGUI.h"

namespace {
const char* const kFindSound = "audio/sfx/find_tot.ogg";
} // namespace

CItemPanelEntityAction::CItemPanelEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel,
                                               const char* scoreParticleFile)
    : manager(manager), itemPanel(std::move(itemPanel)),
      scoreParticle(scoreParticleFile != nullptr ? CScoreEffect::Make(scoreParticleFile) : nullptr) {}

CItemPanelEntityAction::~CItemPanelEntityAction() {
    if (scoreParticle)
        scoreParticle->RemoveFromScene();
}

void CItemPanelEntityAction::Collect(hxIEntity& collected) {
    if (CSecondaryGUI* panel = itemPanel ? itemPanel() : nullptr)
        OnCollected(*panel, collected);
}

void CItemPanelEntityAction::CreditToPanel(CSecondaryGUI& panel, hxIEntity& collected) {
    panel.ItemCollected(collected);
    panel.RefreshScore();
    panel.RefreshCounts();
}

void CItemPanelEntityAction::CreditFind(CSecondaryGUI& panel, hxIEntity& collected) {
    hxGuiPlaySound(kFindSound);
    // Roulette items are credited later by the skill game's award, so only the sound plays here.
    if (collected.GetComponent<hxCRouletteComponent>() != nullptr)
        return;
    CreditToPanel(panel, collected);
    CScoreEffect::ShowAt(scoreParticle, collected);
}
