/*
 * Collecting the owner runs the installed roulette collection action on it; the base OnCollected
 * is not called.
 */
#include "hog/hxCRouletteComponent.h"

std::unique_ptr<hxIComponent> hxCRouletteComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCRouletteComponent>(newOwner);
}

void hxCRouletteComponent::OnCollected() {
    RunCollectionAction(*owner);
}
