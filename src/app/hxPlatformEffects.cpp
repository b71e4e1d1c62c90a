/*
 * Plugs the platform's sprite types into the mini-game effect hooks and the software cursor hook.
 * Each maker returns null when its file does not exist, and the marker maker also returns null
 * when the animation has no "main" animation. Otherwise a maker wraps or returns a new platform
 * sprite. Installing sets all three makers, and removing sets each back to null.
 */
#include "app/hxPlatformEffects.h"

#include <memory>
#include <string>

#include "minigames/hxCMiniGameEffects.h"
#include "platform/hxCAnimatingSpriteRT.h"
#include "platform/hxCCursorRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCParticleSpriteRT.h"

namespace {
// A mini-game sparkle on a particle sprite.
class ParticleSparkle : public hxCMiniGameEffects::Sparkle {
  public:
    // The sparkle shares ownership of the particle sprite, and restarting it reruns the sprite's
    // effect.
    explicit ParticleSparkle(std::shared_ptr<hxCParticleSpriteRT> sprite) : sprite(std::move(sprite)) {}
    void Restart() override { sprite->RestartEffect(); }
    bool IsFinished() override { return sprite->IsFinished(); }
    hxISpriteBase& GetSprite() override { return *sprite; }

  private:
    std::shared_ptr<hxCParticleSpriteRT> sprite;
};

// A spot-the-difference marker on an animating sprite.
class AnimatedMarker : public hxCMiniGameEffects::Marker {
  public:
    // The marker shares ownership of the animating sprite, so the sprite lives as long as any
    // holder keeps it.
    explicit AnimatedMarker(std::shared_ptr<hxCAnimatingSpriteRT> sprite) : sprite(std::move(sprite)) {}
    void Restart() override { sprite->Restart(); }
    hxISpriteBase& GetSprite() override { return *sprite; }

  private:
    std::shared_ptr<hxCAnimatingSpriteRT> sprite;
};

std::shared_ptr<hxCMiniGameEffects::Sparkle> MakeSparkle(const std::string& effectFile) {
    if (!FileExists(effectFile, false))
        return nullptr;
    return std::make_shared<ParticleSparkle>(NewParticleSprite(effectFile));
}

// An animation file without its "main" animation gives none, so that the still picture stands in.
std::shared_ptr<hxCMiniGameEffects::Marker> MakeMarker(const std::string& animationFile) {
    if (!FileExists(animationFile, false))
        return nullptr;
    std::shared_ptr<hxCAnimatingSpriteRT> sprite =
        NewAnimatingSprite(animationFile, hxCMiniGameEffects::kMarkerLayer);
    // An existing file is still rejected when it lacks the "main" animation.
    if (!sprite->HasMainAnimation())
        return nullptr;
    return std::make_shared<AnimatedMarker>(std::move(sprite));
}

// Builds the cursor on the layer the cursor code asks for, or returns null when the file is
// missing.
std::shared_ptr<hxISpriteBase> MakeCursorSprite(const std::string& file, int layer) {
    if (!FileExists(file, false))
        return nullptr;
    return NewAnimatingSprite(file, layer);
}
} // namespace

void hxInstallPlatformEffects() {
    hxCMiniGameEffects::SetSparkleMaker(MakeSparkle);
    hxCMiniGameEffects::SetMarkerMaker(MakeMarker);
    hxCCursorRT::SetSoftwareSpriteMaker(MakeCursorSprite);
}

void hxRemovePlatformEffects() {
    // Clearing each hook with null undoes hxInstallPlatformEffects.
    hxCMiniGameEffects::SetSparkleMaker(nullptr);
    hxCMiniGameEffects::SetMarkerMaker(nullptr);
    hxCCursorRT::SetSoftwareSpriteMaker(nullptr);
}
