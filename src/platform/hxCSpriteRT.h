#pragma once
// An image sprite on the engine's drawing tree: a texture shown centred on the position, with scale and
// rotation about the centre.

#include <memory>
#include <string>

#include "engine/TSprite.h"
#include "platform/hxCTextureRT.h"
#include "platform/hxISprite.h"

class hxCSpriteRT : public hxISprite {
  public:
    // A sprite nobody holds any more leaves the scene with its picture.
    ~hxCSpriteRT() override;
    // size, layer and placement
    void SetScale(float scale) override;
    int GetHeight() override { return texture ? texture->GetHeight() : 0; }
    int GetWidth() override { return texture ? texture->GetWidth() : 0; }
    int GetLayer() override { return engineSprite ? engineSprite->GetLayer() : 0; }
    void SetLayer(int layer) override;
    void SetPosition(hxSPoint point) override;
    hxSPoint GetPosition() override;
    // appearance
    void SetColour(const std::shared_ptr<hxIColour>& colour) override;
    void SetVisible(bool visible) override;
    bool IsVisible() override { return engineSprite && engineSprite->IsVisible(); }
    // scene membership
    bool IsInScene() override { return engineSprite && engineSprite->GetParent(); }
    void RemoveFromScene() override;
    void AddToGuiScene() override;
    // per frame (no effect for images)
    void Update(int) override {}
    void DrawNow() override {}

    // scale and rotation (radians); each rebuilds the transform
    void SetScaleX(float scale) override;
    void SetScaleY(float scale) override;
    void SetHeightPixels(int height) override;
    void SetWidthPixels(int width) override;
    void Rotate(float radians) override;
    void SetRotation(float radians) override;

    // hit and overlap tests against the unscaled box
    // Whether the texture's alpha at the point is at least threshold; false outside the box.
    bool HitTest(hxSPoint point, int threshold) override;
    // Whether some pixel inside both boxes is hit (through the hit masks) on both sprites.
    bool Overlaps(const std::shared_ptr<hxISprite>& other) override;

    // image
    void Create(const std::string& path, int layer, int unused) override;
    void CreateBlank(int width, int height, int layer, int unused) override;
    void SetImage(const std::string& path) override;
    void CopyFrom(const std::shared_ptr<hxISprite>& other) override;
    void SwapTextures(const std::shared_ptr<hxISprite>& other) override;
    // true: blended (engine draw mode 0); false: copied without blending (engine draw mode 2)
    void SetDrawMode(bool blended) override;
    // Draws only the region (x, y, width, height) of the texture.
    void SetSourceRect(int x, int y, int width, int height) override;
    void WritePixels(const unsigned char* rgba) override;

    // access for the scene and tests
    const std::shared_ptr<RT50::TSprite>& GetEngineSprite() const { return engineSprite; }
    const std::shared_ptr<hxCTextureRT>& GetTexture() const { return texture; }
    float GetRotation() const { return rotation; }
    float GetScaleX() const { return scaleX; }
    float GetScaleY() const { return scaleY; }

  private:
    void RebuildTransform();
    // A new engine sprite on layer showing the texture (whole image, or its rectangle in the page).
    void MakeEngineSprite(int layer);
    void ShowTexture();

    std::shared_ptr<hxCTextureRT> texture;       // none until Create or CreateBlank
    std::shared_ptr<RT50::TSprite> engineSprite; // none until Create or CreateBlank
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;                                      // radians
    float positionX = 0.0f, positionY = 0.0f, positionZ = 0.0f; // the centre, screen pixels; z is 1 once set
};

std::shared_ptr<hxCSpriteRT> NewSprite();
