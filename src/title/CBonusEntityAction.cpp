#include "title/CBonusEntityAction.h"

#include "entity/hxIEntity.h"
#include "hog/hxCCollectionListComponent.h"

CBonusEntityAction::CBonusEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : CItemPanelEntityAction(manager, std::move(itemPanel), kScoreParticle) {}

void CBonusEntityAction::OnCollected(CSecondaryGUI& panel, hxIEntity& collected) {
    // Bonus items on the find list are the find list action's.
    if (collected.GetComponent<hxCCollectionListComponent>() != nullptr)
        return;
    CreditFind(panel, collected);
}
