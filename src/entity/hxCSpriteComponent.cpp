/*
 * Holds an entity's sprite together with its position, image path and a turning angle that Update
 * moves toward a target each frame. The sprite object is shared and may be absent; the methods
 * here that touch it check for null, so position and angle values are still kept without one.
 * Saving writes the position as a pair; Load only stores it, and PostLoad applies it once the
 * sprite exists.
 */
#include "entity/hxCSpriteComponent.h"

#include <cmath>

#include "entity/hxCSaveText.h"
#include "platform/hxCSpriteRT.h"

namespace {
// The constants of the turning rule, as floats.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
} // namespace

void hxCSpriteComponent::Update(uint32_t elapsedMs) {
    // Returning here also skips SetRotation, so a settled angle costs nothing per frame.
    if (angle == targetAngle)
        return;
    float step = turnSpeedRadPerMs * turnDirection * static_cast<float>(elapsedMs);
    // The distance left, measured the way the turn goes (it may wrap through 0).
    float distance;
    // Angles stay in [0, 2π). Example: angle 6.0, target 0.5, turning up: the distance wraps
    // through 2π and is 0.5 + 6.2832 - 6.0 = 0.7832, not 5.5.
    if (turnDirection > 0.0f && angle > targetAngle)
        distance = std::fabs(targetAngle + kTwoPi - angle);
    else if (turnDirection < 0.0f && angle < targetAngle)
        distance = std::fabs(targetAngle - (angle + kTwoPi));
    else
        distance = std::fabs(targetAngle - angle);
    // Snapping when the target is within one step keeps the turn from overshooting and
    // oscillating.
    if (distance <= std::fabs(step))
        angle = targetAngle;
    if (angle != targetAngle) {
        angle += step;
        // Wraps back into [0, 2π) after a step crosses 0 or 2π.
        if (angle < 0.0f)
            angle += kTwoPi;
        else if (angle >= kTwoPi)
            angle -= kTwoPi;
    }
    if (sprite != nullptr)
        sprite->SetRotation(angle);
}

void hxCSpriteComponent::Save(hxCSaveText& text) {
    // Without a sprite "0,0" is written so the record keeps its shape for Load.
    if (sprite != nullptr)
        text.WritePair(currentPosition.x, currentPosition.y);
    else
        text.WritePair(0, 0);
}

void hxCSpriteComponent::Load(hxCSaveText& text) {
    // Only stored here; PostLoad applies it, after the sprite has been set up.
    loadedPosition.x = text.ReadInt(',');
    loadedPosition.y = text.ReadInt('\n');
}

void hxCSpriteComponent::PostLoad() {
    if (sprite == nullptr)
        return;
    SetPosition(loadedPosition.x, loadedPosition.y);
}

std::unique_ptr<hxIComponent> hxCSpriteComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCSpriteComponent>(newOwner);
    if (sprite != nullptr) {
        // The copy gets its own sprite object built from the source, not a second pointer to the
        // same one.
        std::shared_ptr<hxISprite> copiedSprite = NewSprite();
        copiedSprite->CopyFrom(sprite);
        copy->sprite = std::move(copiedSprite);
    }
    copy->scenePosition = scenePosition;
    return copy;
}

bool hxCSpriteComponent::IsInScene() {
    return sprite != nullptr && sprite->IsInScene();
}

void hxCSpriteComponent::RemoveFromScene() {
    if (IsInScene())
        sprite->RemoveFromScene();
}

void hxCSpriteComponent::AddToScene() {
    if (sprite != nullptr && !sprite->IsInScene())
        sprite->AddToGuiScene();
}

void hxCSpriteComponent::SetImage(const std::string& path) {
    imagePath = path;
    std::shared_ptr<hxISprite> newSprite = NewSprite();
    // The new sprite replaces the old one, which this component no longer holds.
    newSprite->Create(path, 0, 0); // loads the hit mask, then the image
    sprite = std::move(newSprite);
}

void hxCSpriteComponent::SetImageWithTexture(const std::string& path) {
    imagePath = path;
    // Without a sprite only the path is recorded; SetImage is needed to create one.
    if (sprite == nullptr)
        return;
    sprite->LoadHitMask(path);
    sprite->SetImage(path);
}

void hxCSpriteComponent::SetPosition(int x, int y) {
    currentPosition = {x, y};
    if (sprite != nullptr)
        sprite->SetPosition(currentPosition);
}

void hxCSpriteComponent::SetTargetAngle(float target) {
    targetAngle = target;
    float difference = target - angle;
    // Picks the shorter way round: angle 0.2 and target 6.0 give a difference of 5.8, first
    // upward, then flipped downward because it exceeds π.
    turnDirection = difference <= 0.0f ? -1.0f : 1.0f;
    if (std::fabs(difference) > kPi)
        turnDirection = -turnDirection;
}

void hxCSpriteComponent::SetAngle(float newAngle) {
    // Setting both values leaves no turn pending, so Update does nothing until a new target is
    // set.
    angle = newAngle;
    targetAngle = newAngle;
    if (sprite != nullptr)
        sprite->SetRotation(angle);
}
