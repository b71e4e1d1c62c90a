#pragma once
// A particle effect that flies from a collected item to a point on the screen (a find-list slot, the item
// panel): it moves from the item's picture to the target in 1200 ms, waits there 600 ms and is removed, or
// is removed as soon as its effect has finished. Nothing of it is saved.

#include <cstdint>
#include <memory>
#include <string>

#include "entity/hxIComponent.h"
#include "entity/hxTypeHash.h"
#include "platform/hxIPlatform.h"

class hxIParticleSprite;

class hxCCollectionTrailComponent : public hxIComponent {
  public:
    static constexpr const char* kTypeName = "hxCCollectionTrailComponent";
    static uint32_t TypeId() {
        static const uint32_t typeId = HashTypeName(kTypeName);
        return typeId;
    }
    // states
    static constexpr int kNeverStarted = 0;
    static constexpr int kFlying = 1;
    static constexpr int kFinished = 2;
    // the path's key times (milliseconds)
    static constexpr uint32_t kArriveMs = 1200;
    static constexpr uint32_t kEndMs = 1800;
    static constexpr int kTrailLayer = 4;

    explicit hxCCollectionTrailComponent(hxIEntity* owner) : hxIComponent(owner) {}
    ~hxCCollectionTrailComponent() override;

    void Update(uint32_t elapsedMs) override;
    std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const override;
    uint32_t GetTypeId() const override { return TypeId(); }
    std::string GetTypeName() const override { return kTypeName; }

    // The effect file is read on the first start only; later starts restart the effect. The trail is put at
    // the owner's picture and shown.
    void Start(const std::string& effectFile);
    // The path from the owner's picture to the target; the time starts again.
    void SetPath(const hxSPoint& target);
    // The trail leaves the screen and is released.
    void Stop();
    // Stop, Start and SetPath for a trail into the item panel; nothing when the file is empty or the entity
    // has no trail component.
    static void TrailTo(const std::string& effectFile, const hxSPoint& target, hxIEntity& entity);

    // The path's point at a time (linear between keys, cut to whole pixels).
    hxSPoint PathAt(uint32_t timeMs) const;
    int GetState() const { return state; }
    bool HasPath() const { return hasPath; }
    const std::shared_ptr<hxIParticleSprite>& GetTrail() const { return trail; }
    // Tests replace the particle sprite the first start makes.
    using TrailMaker = std::shared_ptr<hxIParticleSprite> (*)(const std::string& effectFile);
    static void SetTrailMaker(TrailMaker maker);

  private:
    hxSPoint OwnerPosition() const;

    std::shared_ptr<hxIParticleSprite> trail; // made on the first start
    int state = kNeverStarted;
    bool hasPath = false;
    hxSPoint from;
    hxSPoint to;
    uint32_t elapsedMs = 0; // since the path was set
};
