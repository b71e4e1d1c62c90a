/*
 * Wraps effect sprites whose particle systems run effect scripts. CreateFxSprite builds an effect
 * and hooks its script's child requests to build nested effects. LoadFx loads or reloads a script
 * and registers the effect with the shared animation task. IsFxFinished checks a whole effect
 * tree. hxCParticleSpriteRT holds one such effect and maps the particle-sprite interface onto it,
 * keeping its own copy of position and scale.
 */
#include "platform/hxCParticleSpriteRT.h"

#include "core/hxCoreRegistry.h"
#include "platform/hxCEffectAnimationTask.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCTextureManager.h"

namespace {
// The names under which LoadFx registers the locus and up emitter functions for the script.
const char* const kLocusFunction = "dLocus";
const char* const kUpFunction = "dUp";

// A child's script is named relative to its parent's folder.
std::string ChildScriptPath(const RT50::TFxSprite& parent, const std::string& scriptPath) {
    // With parent folder "fx/score" and script "spark.lua", the result is "fx/score/spark.lua"; an
    // empty script or folder leaves the path as given.
    if (scriptPath.empty() || parent.GetFolder().empty())
        return scriptPath;
    return parent.GetFolder() + "/" + scriptPath;
}
// Emitters take their images from the texture manager like every other picture: an effect started again
// (a score effect for every find) reads no image from disk while the level lasts. A rectangle of a texture
// page is not an image of its own, and emitters draw whole images: that one the engine loads itself.
std::shared_ptr<RT50::TTexture> CachedEmitterTexture(const std::string& path) {
    // Returns null when there is no texture manager, so the particle system has no cached image to
    // use.
    hxCTextureManager* textures = hxGetTextureManager();
    if (!textures)
        return nullptr;
    std::shared_ptr<hxCTextureRT> texture = textures->GetTexture(path);
    return texture && !texture->GetPage() ? texture->GetEngineImage() : nullptr;
}
} // namespace

std::shared_ptr<RT50::TFxSprite> CreateFxSprite(int layer, const std::string& scriptPath) {
    // A function-local static runs its initializer once, so the texture loader is installed on the
    // first call only, before any effect exists.
    static const bool cached = (RT50::TParticleSystem::SetTextureLoader(CachedEmitterTexture), true);
    (void)cached;
    auto effect = std::make_shared<RT50::TFxSprite>(layer);
    // The handler captures a weak pointer because the effect owns the particle system that owns
    // the handler; a strong capture would keep the effect alive through itself.
    std::weak_ptr<RT50::TFxSprite> parent = effect;
    effect->GetParticleSystem().SetCreateFxHandler([parent](const RT50::TFxChildRequest& request) {
        std::shared_ptr<RT50::TFxSprite> owner = parent.lock();
        // A request that arrives after the effect is gone is dropped.
        if (!owner)
            return;
        std::shared_ptr<RT50::TFxSprite> child =
            CreateFxSprite(request.layer, ChildScriptPath(*owner, request.scriptPath));
        child->SetPosition(request.x, request.y);
        owner->AddChild(child);
    });
    effect->SetScriptPath(scriptPath);
    effect->GetParticleSystem().SetParentPointer(effect.get());
    // An empty script path yields an effect that is not loaded and shows nothing.
    if (!scriptPath.empty())
        LoadFx(effect, scriptPath, false);
    return effect;
}

bool LoadFx(const std::shared_ptr<RT50::TFxSprite>& effect, const std::string& scriptPath, bool restart) {
    if (!effect)
        return false;
    RT50::TParticleSystem& particles = effect->GetParticleSystem();
    // On restart the effect is deactivated and its particles cleared before the script loads
    // again.
    if (restart) {
        effect->SetActive(false);
        particles.Reset();
    }
    // An empty path still counts as success, and a restart then leaves the effect cleared.
    if (scriptPath.empty())
        return true;
    // Both functions are registered before LoadScript, so the script can call them while it loads.
    particles.RegisterFunction(kLocusFunction, std::make_shared<RT50::TEmitterLocus>(effect.get()));
    particles.RegisterFunction(kUpFunction, std::make_shared<RT50::TEmitterUp>(effect.get()));
    // Children a script made last time go; the script makes them again.
    if (restart) {
        // The children are copied first because RemoveChild changes the list being walked; only
        // effect children go, and plain sprites stay.
        std::vector<std::shared_ptr<RT50::TSprite>> children = effect->GetChildren();
        for (const auto& child : children) {
            if (dynamic_cast<RT50::TFxSprite*>(child.get()) != nullptr)
                effect->RemoveChild(child.get());
        }
    }
    // The script's path is taken before the script runs, so that CreateFx calls in it find their folder.
    effect->SetScriptPath(scriptPath);
    // On a failed load the effect is not handed to the animation task.
    if (!particles.LoadScript(scriptPath))
        return false;
    hxCEffectAnimationTask::GetOrCreate().Add(effect);
    return true;
}

bool IsFxFinished(const RT50::TFxSprite& effect) {
    // The effect counts as finished only when its own system and, recursively, every effect child
    // report finished; a child that is still running keeps the parent unfinished.
    if (!effect.GetParticleSystem().IsFinished())
        return false;
    for (const auto& child : effect.GetChildren()) {
        auto* childEffect = dynamic_cast<const RT50::TFxSprite*>(child.get());
        if (childEffect != nullptr && !IsFxFinished(*childEffect))
            return false;
    }
    return true;
}

// The effect starts on layer 0 and loads its script at once.
hxCParticleSpriteRT::hxCParticleSpriteRT(const std::string& scriptPath)
    : effect(CreateFxSprite(0, scriptPath)) {}

hxCParticleSpriteRT::~hxCParticleSpriteRT() {
    // Deleting the wrapper detaches the effect from any parent, so a scene drops its reference.
    RemoveFromScene();
}

std::shared_ptr<hxCParticleSpriteRT> NewParticleSprite(const std::string& scriptPath) {
    return std::make_shared<hxCParticleSpriteRT>(scriptPath);
}

void hxCParticleSpriteRT::RebuildTransform() {
    // The transform is rebuilt from scratch in the order translate then scale, so the scale
    // applies about the stored position.
    effect->ResetTransform();
    effect->Translate(positionX, positionY);
    effect->Scale(scale, scale);
}

void hxCParticleSpriteRT::SetScale(float newScale) {
    scale = newScale;
    RebuildTransform();
}

// The position goes to the effect directly, without a transform rebuild; z marks that a position
// has been set.
void hxCParticleSpriteRT::SetPosition(hxSPoint point) {
    positionX = static_cast<float>(point.x);
    positionY = static_cast<float>(point.y);
    positionZ = 1.0f;
    effect->SetPosition(positionX, positionY);
}

hxSPoint hxCParticleSpriteRT::GetPosition() {
    return {static_cast<int>(positionX), static_cast<int>(positionY)};
}

void hxCParticleSpriteRT::SetColour(const std::shared_ptr<hxIColour>& colour) {
    // A null colour leaves the tint unchanged.
    if (colour)
        effect->SetTint({colour->GetRed(), colour->GetGreen(), colour->GetBlue(), colour->GetAlpha()});
}

void hxCParticleSpriteRT::RemoveFromScene() {
    if (RT50::TSprite* parent = effect->GetParent())
        parent->RemoveChild(effect.get());
}

void hxCParticleSpriteRT::AddToGuiScene() {
    if (hxCSceneRT* scene = hxGetGuiScene())
        scene->AddParticleSprite(this);
}

// elapsedMs is not used; the call runs the shared animation task, if one exists.
void hxCParticleSpriteRT::Update(int) {
    if (hxCEffectAnimationTask* task = hxCEffectAnimationTask::Get())
        task->Run();
}

void hxCParticleSpriteRT::SetEmitterOffset(hxSPoint offset) {
    effect->SetEmitterOffset(static_cast<float>(offset.x), static_cast<float>(offset.y), 1.0f);
}

hxSPoint hxCParticleSpriteRT::GetEmitterOffset() {
    // The float offsets are truncated toward zero.
    return {static_cast<int>(effect->GetEmitterOffsetX()), static_cast<int>(effect->GetEmitterOffsetY())};
}

bool hxCParticleSpriteRT::RestartEffect() {
    // The stored script path is reloaded with restart, which clears particles and effect children
    // first.
    return LoadFx(effect, effect->GetScriptPath(), true);
}

bool hxCParticleSpriteRT::IsFinished() {
    return IsFxFinished(*effect);
}
