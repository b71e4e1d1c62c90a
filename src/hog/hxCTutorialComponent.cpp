/*
 * Clones a tutorial step and hit-tests it against its sprite component's picture, so a step whose
 * picture is out of the scene never reports the mouse over it.
 */
#include "hog/hxCTutorialComponent.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxISprite.h"

std::unique_ptr<hxIComponent> hxCTutorialComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCTutorialComponent>(newOwner);
}

bool hxCTutorialComponent::IsMouseOver(const hxSPoint& point, int mode) {
    auto* picture = owner->GetComponent<hxCSpriteComponent>();
    // Short-circuit order matters: the sprite is only dereferenced once the component exists and
    // is in the scene.
    return picture != nullptr && picture->IsInScene() && HitTestWithMask(*picture->GetSprite(), point, mode);
}
