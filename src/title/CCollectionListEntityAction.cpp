/*
 * Credits each collected find-list item to the item panel through the shared action, with the
 * 25-point particle.
 */
#include "title/CCollectionListEntityAction.h"

#include "entity/hxIEntity.h"

CCollectionListEntityAction::CCollectionListEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : CItemPanelEntityAction(manager, std::move(itemPanel), kScoreParticle) {}

void CCollectionListEntityAction::OnCollected(CSecondaryGUI& panel, hxIEntity& collected) {
    CreditFind(panel, collected);
}
