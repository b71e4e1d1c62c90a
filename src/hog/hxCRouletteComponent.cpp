#include "hog/hxCRouletteComponent.h"

namespace {
std::unique_ptr<hxCRouletteComponent::FncCollectionAction>& Slot() {
    static std::unique_ptr<hxCRouletteComponent::FncCollectionAction> slot;
    return slot;
}
} // namespace

void hxCRouletteComponent::InstallCollectionAction(std::unique_ptr<FncCollectionAction> action) {
    Slot() = std::move(action);
}

void hxCRouletteComponent::ReleaseCollectionAction(const FncCollectionAction* action) {
    if (Slot().get() == action)
        Slot().reset();
}

hxCRouletteComponent::FncCollectionAction* hxCRouletteComponent::GetCollectionAction() {
    return Slot().get();
}

std::unique_ptr<hxIComponent> hxCRouletteComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCRouletteComponent>(newOwner);
}

void hxCRouletteComponent::OnCollected() {
    if (FncCollectionAction* action = Slot().get())
        (*action)(*owner);
}
