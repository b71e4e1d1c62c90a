#include "title/CCollectionListEntityAction.h"

#include "entity/hxIEntity.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCRouletteComponent.h"
#include "platform/hxIParticleSprite.h"
#include "title/CScoreEffect.h"
#include "title/CSecondaryGUI.h"

namespace {
const char* const kFindSound = "audio/sfx/find_tot.ogg";
} // namespace

CCollectionListEntityAction::CCollectionListEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : manager(manager), scoreParticle(CScoreEffect::Make(kScoreParticle)) {
    auto installed = std::make_unique<FncCollect>(*this, std::move(itemPanel));
    callback = installed.get();
    hxCCollectionListComponent::InstallCollectionAction(std::move(installed));
}

CCollectionListEntityAction::~CCollectionListEntityAction() {
    hxCCollectionListComponent::ReleaseCollectionAction(callback);
    if (scoreParticle)
        scoreParticle->RemoveFromScene();
}

void CCollectionListEntityAction::FncCollect::operator()(hxIEntity& collected) {
    CSecondaryGUI* panel = itemPanel ? itemPanel() : nullptr;
    if (panel == nullptr)
        return;
    hxGuiPlaySound(kFindSound);
    if (collected.GetComponent<hxCRouletteComponent>() != nullptr)
        return;
    panel->ItemCollected(collected);
    panel->RefreshScore();
    panel->RefreshCounts();
    CScoreEffect::ShowAt(action.scoreParticle, collected);
}
