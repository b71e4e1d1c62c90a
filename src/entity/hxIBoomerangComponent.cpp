/*
 * Home-position helpers for mini-game pieces: they read or move the owner's sprite component, and
 * they save or load home and options as one record.
 */
#include "entity/hxIBoomerangComponent.h"

#include <cstdlib>

#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"

bool hxIBoomerangComponent::IsAtHome(int dx, int dy) const {
    const auto* sprite = owner->GetComponent<hxCSpriteComponent>();
    if (sprite == nullptr)
        return false;
    const hxSPoint& position = sprite->GetPosition();
    // Each axis is checked on its own and both bounds are inclusive: with dx = dy = 3 and home
    // (100, 100), a sprite at (103, 97) counts as home.
    return std::abs(position.x - homeX) <= dx && std::abs(position.y - homeY) <= dy;
}

void hxIBoomerangComponent::MoveHome() {
    if (auto* sprite = owner->GetComponent<hxCSpriteComponent>())
        sprite->SetPosition(homeX, homeY);
}

void hxIBoomerangComponent::SaveBoomerang(hxCSaveText& text) const {
    text.WritePair(homeX, homeY);
    text.WriteInt(static_cast<int32_t>(options));
}

void hxIBoomerangComponent::LoadBoomerang(hxCSaveText& text) {
    // Reads in the order SaveBoomerang wrote.
    homeX = text.ReadInt(',');
    homeY = text.ReadInt('\n');
    options = static_cast<uint32_t>(text.ReadInt('\n'));
}
