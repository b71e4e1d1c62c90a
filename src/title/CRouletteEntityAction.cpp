/*
 * Skill-item action: it makes no score effect and hands each item to the panel, which opens the
 * skill game.
 */
#include "title/CRouletteEntityAction.h"

#include "entity/hxIEntity.h"

CRouletteEntityAction::CRouletteEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : CItemPanelEntityAction(manager, std::move(itemPanel), nullptr) {}

void CRouletteEntityAction::OnCollected(CSecondaryGUI& panel, hxIEntity& collected) {
    CreditToPanel(panel, collected);
}
