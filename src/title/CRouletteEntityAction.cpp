#include "title/CRouletteEntityAction.h"

#include "title/CSecondaryGUI.h"

CRouletteEntityAction::CRouletteEntityAction(hxCEntityManager& manager, ItemPanelLookup itemPanel)
    : manager(manager) {
    auto installed = std::make_unique<FncCollect>(*this, std::move(itemPanel));
    callback = installed.get();
    hxCRouletteComponent::InstallCollectionAction(std::move(installed));
}

CRouletteEntityAction::~CRouletteEntityAction() {
    hxCRouletteComponent::ReleaseCollectionAction(callback);
}

void CRouletteEntityAction::FncCollect::operator()(hxIEntity& collected) {
    CSecondaryGUI* panel = itemPanel ? itemPanel() : nullptr;
    if (panel == nullptr)
        return;
    panel->ItemCollected(collected);
    panel->RefreshScore();
    panel->RefreshCounts();
}
