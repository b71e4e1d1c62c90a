#pragma once
// An animating sprite on the engine's drawing tree: an engine animated sprite that plays "main" of its
// animation file on the shared animation clock. A file that cannot be read gives a sprite with no frames.

#include <memory>
#include <string>

#include "engine/TAnimatedSprite.h"
#include "platform/hxIAnimatingSprite.h"

class hxCAnimatingSpriteRT : public hxIAnimatingSprite {
  public:
    hxCAnimatingSpriteRT(const std::string& path, int layer);
    ~hxCAnimatingSpriteRT() override;

    // size, layer and placement
    void SetScale(float newScale) override;
    int GetHeight() override { return engineSprite->GetFrameHeight(); }
    int GetWidth() override { return engineSprite->GetFrameWidth(); }
    int GetLayer() override { return engineSprite->GetLayer(); }
    void SetLayer(int layer) override { engineSprite->SetLayer(layer); }
    void SetPosition(hxSPoint point) override;
    hxSPoint GetPosition() override;
    // appearance
    void SetColour(const std::shared_ptr<hxIColour>& colour) override;
    void SetVisible(bool visible) override { engineSprite->SetVisible(visible); }
    bool IsVisible() override { return engineSprite->IsVisible(); }
    // scene membership
    bool IsInScene() override { return engineSprite->GetParent() != nullptr; }
    void RemoveFromScene() override;
    void AddToGuiScene() override;
    void Update(int) override {}
    // Draws the sprite at once with the identity transform and no depth limit.
    void DrawNow() override;

    // animation
    int GetFrame() override { return engineSprite->GetFrame(); }
    bool IsAnimating() override { return engineSprite->IsAnimating(); }
    bool HasMainAnimation() override;
    void Restart() override;
    void ZoomFrom(float factor, int dx, int dy) override;

    const std::shared_ptr<RT50::TAnimatedSprite>& GetEngineSprite() const { return engineSprite; }
    float GetScale() const { return scale; }

    // The animation every animating sprite starts with.
    static const char* const kMainAnimation;

  private:
    void RebuildTransform();

    float scale = 1.0f;
    float positionX = 0, positionY = 0, positionZ = 0; // the centre, screen pixels; z is 1 once set
    float zoomBaseX = 0, zoomBaseY = 0, zoomBaseZ = 0; // position when ZoomFrom was first called
    bool zoomBaseSaved = false;
    float zoomBaseScale = 1.0f;
    std::shared_ptr<RT50::TAnimatedSprite> engineSprite; // always present
};

std::shared_ptr<hxCAnimatingSpriteRT> NewAnimatingSprite(const std::string& path, int layer);
