#include "hog/hxCBonusComponent.h"

namespace {
std::unique_ptr<hxCBonusComponent::FncCollectionAction>& Slot() {
    static std::unique_ptr<hxCBonusComponent::FncCollectionAction> slot;
    return slot;
}
} // namespace

void hxCBonusComponent::InstallCollectionAction(std::unique_ptr<FncCollectionAction> action) {
    Slot() = std::move(action);
}

void hxCBonusComponent::ReleaseCollectionAction(const FncCollectionAction* action) {
    if (Slot().get() == action)
        Slot().reset();
}

hxCBonusComponent::FncCollectionAction* hxCBonusComponent::GetCollectionAction() {
    return Slot().get();
}

void hxCBonusComponent::RunCollectionAction(hxIEntity& collected) {
    if (FncCollectionAction* action = Slot().get())
        (*action)(collected);
}

std::unique_ptr<hxIComponent> hxCBonusComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCBonusComponent>(newOwner);
}
