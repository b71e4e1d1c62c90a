/*
 * Thin helpers that look up an entity's attribute, sprite, animation and sparkle components and
 * forward to the GUI, settings and animation services. When a component is missing, each helper
 * returns an empty or default value or does nothing.
 */
#include "minigames/hxCMiniGamePieces.h"

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCAnimatingSpriteComponent.h"
#include "hog/hxCHOGCore.h"
#include "minigames/hxCMinigameSparkleComponent.h"
#include "platform/hxISprite.h"

std::string hxCMiniGamePieces::NameOf(const hxIEntity& entity) {
    const auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    // Without an attribute component the name is the empty string.
    return attributes != nullptr ? attributes->GetString("name") : std::string();
}

hxCSpriteComponent* hxCMiniGamePieces::PictureOf(const hxIEntity& entity) {
    return entity.GetComponent<hxCSpriteComponent>();
}

hxISprite* hxCMiniGamePieces::SpriteOf(const hxIEntity& entity) {
    hxCSpriteComponent* picture = PictureOf(entity);
    // Hands back the raw pointer; the picture component keeps ownership of the sprite.
    return picture != nullptr ? picture->GetSprite().get() : nullptr;
}

hxSPoint hxCMiniGamePieces::PositionOf(const hxIEntity& entity) {
    hxCSpriteComponent* picture = PictureOf(entity);
    return picture != nullptr ? picture->GetPosition() : hxSPoint{};
}

void hxCMiniGamePieces::PlaySetting(const char* settingKey, const char* defaultSound) {
    hxGuiPlaySound(hxCHOGCore::Get().GetAppSettings().GetString(settingKey, defaultSound));
}

bool hxCMiniGamePieces::StartAnimation(hxIEntity& entity) {
    return hxCAnimatingSpriteComponent::StartAnimation(entity);
}

void hxCMiniGamePieces::StartSparkle(hxIEntity& entity) {
    // Uses the sparkle component's default effect; an entity without one is left alone.
    if (auto* sparkle = entity.GetComponent<hxCMinigameSparkleComponent>())
        sparkle->StartSparkle();
}

void hxCMiniGamePieces::SetPictureVisible(const hxIEntity& entity, bool visible) {
    if (hxISprite* sprite = SpriteOf(entity))
        sprite->SetVisible(visible);
}
