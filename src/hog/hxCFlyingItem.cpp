#include "hog/hxCFlyingItem.h"

#include <utility>

#include "platform/hxCColourRT.h"
#include "platform/hxISprite.h"

namespace {
// Linear from `from` at 0 ms to `to` at the end of the fade, then held to the last key.
float Track(uint32_t timeMs, float from, float to) {
    if (timeMs >= hxCFlyingItem::kFadeEndMs)
        return to;
    const float t = static_cast<float>(timeMs) / static_cast<float>(hxCFlyingItem::kFadeEndMs);
    return from + (to - from) * t;
}
} // namespace

hxCFlyingItem::hxCFlyingItem(hxIEntity* entity, std::shared_ptr<hxISprite> sprite)
    : entity(entity), sprite(std::move(sprite)) {}

float hxCFlyingItem::FadeAt(uint32_t timeMs) {
    return Track(timeMs, 1.0f, 0.0f);
}

float hxCFlyingItem::ScaleAt(uint32_t timeMs) {
    return Track(timeMs, 1.0f, 1.25f);
}

bool hxCFlyingItem::Advance(uint32_t stepMs, float zoom) {
    elapsedMs += stepMs;
    if (elapsedMs >= kLastKeyMs)
        return false;
    if (sprite) {
        sprite->SetColour(MakeColour(1.0f, 1.0f, 1.0f, FadeAt(elapsedMs)));
        sprite->SetScale(zoom * ScaleAt(elapsedMs));
    }
    return true;
}
