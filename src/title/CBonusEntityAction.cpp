#include "title/CBonusEntityAction.h"

#include "entity/hxIEntity.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCRouletteComponent.h"
#include "platform/hxIParticleSprite.h"
#include "title/CScoreEffect.h"
#include "title/CSecondaryGUI.h"

namespace {
const char* const kFindSound = "audio/sfx/find_tot.ogg";
} // namespace

CBonusEntityAction::CBonusEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : manager(manager), scoreParticle(CScoreEffect::Make(kScoreParticle)) {
    auto installed = std::make_unique<FncCollect>(*this, std::move(itemPanel));
    callback = installed.get();
    hxCBonusComponent::InstallCollectionAction(std::move(installed));
}

CBonusEntityAction::~CBonusEntityAction() {
    hxCBonusComponent::ReleaseCollectionAction(callback);
    if (scoreParticle)
        scoreParticle->RemoveFromScene();
}

void CBonusEntityAction::FncCollect::operator()(hxIEntity& collected) {
    CSecondaryGUI* panel = itemPanel ? itemPanel() : nullptr;
    // Bonus items on the find list are the find list action's.
    if (panel == nullptr || collected.GetComponent<hxCCollectionListComponent>() != nullptr)
        return;
    hxGuiPlaySound(kFindSound);
    if (collected.GetComponent<hxCRouletteComponent>() != nullptr)
        return;
    panel->ItemCollected(collected);
    panel->RefreshScore();
    panel->RefreshCounts();
    CScoreEffect::ShowAt(action.scoreParticle, collected);
}
