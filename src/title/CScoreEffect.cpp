/*
 * Score effects come from an optional test maker or, by default, the platform's particle sprite
 * loader. A global switch can turn all creation off. ShowAt reuses one effect: it attaches the
 * effect only once and moves its emitter for each award.
 */
#include "title/CScoreEffect.h"

#include "entity/hxCSpriteComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxCParticleSpriteRT.h"

namespace {
bool enabled = true;
CScoreEffect::Maker& MakerSlot() {
    static CScoreEffect::Maker maker;
    return maker;
}
} // namespace

void CScoreEffect::SetEnabled(bool on) {
    enabled = on;
}

void CScoreEffect::SetMaker(Maker maker) {
    MakerSlot() = std::move(maker);
}

std::shared_ptr<hxIParticleSprite> CScoreEffect::Make(const std::string& file) {
    if (!enabled)
        return nullptr;
    // A set maker replaces NewParticleSprite entirely, and an empty std::function falls back to
    // it.
    std::shared_ptr<hxIParticleSprite> effect =
        MakerSlot() ? MakerSlot()(file) : std::shared_ptr<hxIParticleSprite>(NewParticleSprite(file));
    if (!effect)
        return nullptr;
    effect->SetLayer(kLayer);
    return effect;
}

void CScoreEffect::ShowAt(const std::shared_ptr<hxIParticleSprite>& effect, const hxIEntity& entity) {
    if (!effect)
        return;
    if (!effect->IsInScene())
        effect->AddToGuiScene();
    const auto* picture = entity.GetComponent<hxCSpriteComponent>();
    // An entity without a sprite component shows the effect at 0,0.
    effect->SetEmitterOffset(picture != nullptr ? picture->GetPosition() : hxSPoint{0, 0});
    effect->RestartEffect();
}
