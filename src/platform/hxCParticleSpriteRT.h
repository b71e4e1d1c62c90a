#pragma once
// A particle sprite on the engine's drawing tree: it wraps an effect sprite (RT50::TFxSprite) whose particle
// system runs an effect script. The effect animation task advances it once it has been drawn.

#include <memory>
#include <string>

#include "engine/TFxSprite.h"
#include "platform/hxIParticleSprite.h"

class hxCParticleSpriteRT : public hxIParticleSprite {
  public:
    explicit hxCParticleSpriteRT(const std::string& scriptPath);
    ~hxCParticleSpriteRT() override;

    // size, layer and placement
    void SetScale(float newScale) override;
    int GetHeight() override { return effect->GetImageHeight(); }
    int GetWidth() override { return effect->GetImageWidth(); }
    int GetLayer() override { return effect->GetLayer(); }
    void SetLayer(int layer) override { effect->SetLayer(layer); }
    void SetPosition(hxSPoint point) override;
    hxSPoint GetPosition() override;
    // appearance
    void SetColour(const std::shared_ptr<hxIColour>& colour) override;
    void SetVisible(bool visible) override { effect->SetVisible(visible); }
    bool IsVisible() override { return effect->IsVisible(); }
    // scene membership
    bool IsInScene() override { return effect->GetParent() != nullptr; }
    void RemoveFromScene() override;
    void AddToGuiScene() override;
    // Runs the effect animation task once, for every effect.
    void Update(int elapsedMs) override;
    void DrawNow() override {}

    // effect
    void SetEmitterOffset(hxSPoint offset) override;
    hxSPoint GetEmitterOffset() override;
    bool RestartEffect() override;
    bool IsFinished() override;

    const std::shared_ptr<RT50::TFxSprite>& GetEffectSprite() const { return effect; }

  private:
    void RebuildTransform();

    float scale = 1.0f;
    float positionX = 0, positionY = 0, positionZ = 0; // the centre, screen pixels; z is 1 once set
    std::shared_ptr<RT50::TFxSprite> effect;           // always present
};

std::shared_ptr<hxCParticleSpriteRT> NewParticleSprite(const std::string& scriptPath);

// An effect sprite on layer running the script at scriptPath (none: an effect that shows nothing). Its Lua
// state gets gParent (the sprite) and CreateFx, which makes child effects relative to the script's folder.
std::shared_ptr<RT50::TFxSprite> CreateFxSprite(int layer, const std::string& scriptPath);
// (Re)loads scriptPath into the effect and registers it with the effect animation task; with restart the
// effect first goes back to inactive with no particles. False when the script cannot be loaded.
bool LoadFx(const std::shared_ptr<RT50::TFxSprite>& effect, const std::string& scriptPath, bool restart);
// Whether the effect and every effect below it have finished.
bool IsFxFinished(const RT50::TFxSprite& effect);
