/*
 * Moves one piece's sparkle through idle, sparkling and finished. StartSparkle makes or restarts
 * the effect and enters sparkling. Update polls the effect and removes it once done, and the
 * destructor removes one still running.
 */
#include "minigames/hxCMinigameSparkleComponent.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxISpriteBase.h"

hxCMinigameSparkleComponent::~hxCMinigameSparkleComponent() {
    if (state == kSparkling)
        RemoveSparkle();
}

void hxCMinigameSparkleComponent::Update(uint32_t elapsedMs) {
    if (state != kSparkling)
        return;
    // Without an effect (none could be made) the sparkle is over at once.
    if (sparkle == nullptr || sparkle->IsFinished()) {
        // Releasing the effect means the next StartSparkle makes a new one.
        RemoveSparkle();
        state = kFinished;
    }
}

std::unique_ptr<hxIComponent> hxCMinigameSparkleComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCMinigameSparkleComponent>(newOwner);
}

void hxCMinigameSparkleComponent::StartSparkle(const std::string& effectFile) {
    if (sparkle != nullptr) {
        // A kept effect is restarted, not remade, and keeps the layer it was given when made.
        sparkle->Restart();
    } else {
        sparkle = hxCMiniGameEffects::MakeSparkle(effectFile);
        if (sparkle != nullptr)
            sparkle->GetSprite().SetLayer(hxCMiniGameEffects::kSparkleLayer);
    }
    if (sparkle != nullptr) {
        // The position is taken once, at the start; without a picture the effect stays where it
        // was.
        if (const auto* picture = owner->GetComponent<hxCSpriteComponent>())
            sparkle->GetSprite().SetPosition(picture->GetPosition());
        if (!sparkle->GetSprite().IsInScene())
            sparkle->GetSprite().AddToGuiScene();
    }
    state = kSparkling;
}

void hxCMinigameSparkleComponent::RemoveSparkle() {
    if (sparkle == nullptr)
        return;
    if (sparkle->GetSprite().IsInScene())
        sparkle->GetSprite().RemoveFromScene();
    sparkle.reset();
}
