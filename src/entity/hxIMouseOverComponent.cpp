#include "entity/hxIMouseOverComponent.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxISprite.h"

bool hxIMouseOverComponent::IsMouseOver(const hxSPoint& point, int mode) {
    auto* spriteComponent = owner->GetComponent<hxCSpriteComponent>();
    if (spriteComponent == nullptr || !spriteComponent->IsInScene())
        return false;
    if (!spriteComponent->GetSprite()->HitTest(point, mode))
        return false;
    return AcceptsPoint(point);
}
