/*
 * Clones a bonus marker as a fresh component for the new owner.
 */
#include "hog/hxCBonusComponent.h"

std::unique_ptr<hxIComponent> hxCBonusComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCBonusComponent>(newOwner);
}
