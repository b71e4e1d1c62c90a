/*
 * Moves a particle trail from the owner's sprite position to a target. Start makes or restarts the
 * effect and shows it, SetPath records the two ends and zeroes the clock, Update advances the
 * clock each frame and moves the trail, and Stop takes it off the scene and releases it. TrailTo
 * calls these in the order Stop, Start, SetPath.
 */
#include "hog/hxCCollectionTrailComponent.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxCParticleSpriteRT.h"

namespace {
std::shared_ptr<hxIParticleSprite> MakeParticleSprite(const std::string& effectFile) {
    return NewParticleSprite(effectFile);
}
// The maker that each first Start calls; SetTrailMaker changes it for every component at once.
hxCCollectionTrailComponent::TrailMaker trailMaker = &MakeParticleSprite;

// The result is truncated toward zero: from 100 to 400 at 600 of 1200 ms gives 100 + 300 * 0.5 =
// 250, and from 0 to -5 at half the span gives -2.
int Lerp(int from, int to, uint32_t timeMs, uint32_t spanMs) {
    return from + static_cast<int>(static_cast<float>(to - from) * static_cast<float>(timeMs) /
                                   static_cast<float>(spanMs));
}
} // namespace

void hxCCollectionTrailComponent::SetTrailMaker(TrailMaker maker) {
    // A null maker brings back the default particle sprite maker.
    trailMaker = maker != nullptr ? maker : &MakeParticleSprite;
}

hxCCollectionTrailComponent::~hxCCollectionTrailComponent() {
    // A trail still shown is taken off the scene together with the component.
    if (trail)
        trail->RemoveFromScene();
}

std::unique_ptr<hxIComponent> hxCCollectionTrailComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCCollectionTrailComponent>(newOwner);
}

hxSPoint hxCCollectionTrailComponent::OwnerPosition() const {
    if (const auto* picture = owner->GetComponent<hxCSpriteComponent>())
        return picture->GetPosition();
    // Without a sprite component the trail is placed at the origin.
    return {0, 0};
}

void hxCCollectionTrailComponent::Start(const std::string& effectFile) {
    if (!trail) {
        trail = trailMaker(effectFile);
        // When no sprite is made the state is left as it was, so Update does nothing.
        if (!trail)
            return;
        trail->SetLayer(kTrailLayer);
    } else {
        trail->RestartEffect();
    }
    trail->SetPosition(OwnerPosition());
    trail->AddToGuiScene();
    state = kFlying;
}

void hxCCollectionTrailComponent::SetPath(const hxSPoint& target) {
    from = OwnerPosition();
    to = target;
    hasPath = true;
    elapsedMs = 0;
}

void hxCCollectionTrailComponent::Stop() {
    if (trail) {
        trail->RemoveFromScene();
        trail.reset();
    }
    state = kFinished;
}

void hxCCollectionTrailComponent::TrailTo(const std::string& effectFile, const hxSPoint& target,
                                          hxIEntity& entity) {
    auto* component = entity.GetComponent<hxCCollectionTrailComponent>();
    if (effectFile.empty() || component == nullptr)
        return;
    // Stop releases the trail first, so Start always makes a new one from effectFile rather than
    // restarting the old effect.
    component->Stop();
    component->Start(effectFile);
    component->SetPath(target);
}

hxSPoint hxCCollectionTrailComponent::PathAt(uint32_t timeMs) const {
    if (timeMs >= kArriveMs)
        return to;
    return {Lerp(from.x, to.x, timeMs, kArriveMs), Lerp(from.y, to.y, timeMs, kArriveMs)};
}

void hxCCollectionTrailComponent::Update(uint32_t frameMs) {
    if (state != kFlying)
        return;
    // An effect that ends by itself stops the trail, even before a path is set or reached.
    if (trail && trail->IsFinished()) {
        Stop();
        return;
    }
    if (!hasPath)
        return;
    elapsedMs += frameMs;
    // Between 1200 and 1800 ms PathAt returns the target, so the trail rests there: at 1500 ms it
    // is held at to, and at 1800 ms it is stopped.
    if (elapsedMs >= kEndMs) {
        Stop();
        return;
    }
    if (trail)
        trail->SetPosition(PathAt(elapsedMs));
}
