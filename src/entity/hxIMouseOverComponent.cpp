#include "entity/hxIMouseOverComponent.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxISprite.h"

bool hxIMouseOverComponent::IsMouseOver(const hxSPoint& point, int mode) {
    auto* spriteComponent = owner->GetComponent<hxCSpriteComponent>();
    if (spriteComponent == nullptr || !spriteComponent->IsInScene())
        return false;
    // The sprite's "_hit" mask, when its image has one, decides the clickable shape.
    if (!HitTestWithMask(*spriteComponent->GetSprite(), point, mode))
        return false;
    return AcceptsPoint(point);
}
