#pragma once
// A found list item while it fades out of the picture: its sprite's alpha follows the fade track and its
// scale the scale track (times the view's zoom) until the last key time, when the item is done.

#include <cstdint>
#include <memory>

class hxIEntity;
class hxISprite;

class hxCFlyingItem {
  public:
    hxCFlyingItem(hxIEntity* entity, std::shared_ptr<hxISprite> sprite);

    // Adds elapsedMs and applies the tracks to the sprite; false once the last key time is reached (the
    // item is then to be removed).
    bool Advance(uint32_t elapsedMs, float zoom);

    // track values at a time in milliseconds, linear between keys
    static float FadeAt(uint32_t timeMs);
    static float ScaleAt(uint32_t timeMs);

    hxIEntity* GetEntity() const { return entity; }
    uint32_t GetElapsed() const { return elapsedMs; }

    static constexpr uint32_t kFadeEndMs = 1200; // fade and growth end here
    static constexpr uint32_t kLastKeyMs = 1800; // the item is removed here

  private:
    hxIEntity* entity;                 // not owned
    std::shared_ptr<hxISprite> sprite; // the entity's picture; may be none
    uint32_t elapsedMs = 0;            // update time since the item was found
};
