#pragma once
// A text sprite on the engine's drawing tree. Its position is the centre of its box; the engine anchors the
// text at the box's left end, middle or right end by the justification, and vertically at the box's middle.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/TTextSprite.h"
#include "platform/hxIFont.h"
#include "platform/hxITextSprite.h"

// What a text sprite is made from.
struct hxSTextSpriteDescription {
    std::shared_ptr<hxIFont> font;
    std::string text;
    std::shared_ptr<hxIColour> colour;
    int16_t unused1 = 0;
    int16_t unused2 = 0;
    int16_t boxWidth = 0;  // pixels
    int16_t boxHeight = 0; // pixels
    int flags = 0;         // bits 0-1: justification, 0 left, 1 centre, 2 right
};

// The text-box flag that NewTextSprite always sets.
constexpr int kTextSpriteBoxFlag = 4;

class hxCTextSpriteRT : public hxITextSprite {
  public:
    explicit hxCTextSpriteRT(const hxSTextSpriteDescription& description);

    // size, layer and placement
    void SetScale(float) override {}
    int GetHeight() override { return engineText->GetBoxHeight(); }
    int GetWidth() override { return engineText->GetBoxWidth(); }
    int GetLayer() override { return engineText->GetLayer(); }
    void SetLayer(int layer) override { engineText->SetLayer(layer); }
    // Places the box centred on point: the anchor moves to the box's left end or right end by justification.
    void SetPosition(hxSPoint point) override;
    // The anchor, truncated.
    hxSPoint GetPosition() override;
    // appearance
    void SetColour(const std::shared_ptr<hxIColour>& colour) override;
    void SetVisible(bool visible) override { engineText->SetVisible(visible); }
    bool IsVisible() override { return false; } // nothing asks a text sprite; kept as the platform defines it
    // scene membership
    bool IsInScene() override { return engineText && engineText->GetParent(); }
    void RemoveFromScene() override;
    void AddToGuiScene() override;
    void Update(int) override {}
    void DrawNow() override {}

    // text
    int GetTextWidth() override;
    void SetText(const std::string& text) override { engineText->SetText(text); }
    std::string GetText() override { return engineText->GetText(); }
    void SetJustification(int justification) override;
    int GetTextHeight() override;
    void SetPointSize(int size) override { engineText->SetPointSize(size); }

    const std::shared_ptr<RT50::TTextSprite>& GetEngineSprite() const { return engineText; }

  private:
    std::shared_ptr<RT50::TTextSprite> engineText;
};

std::shared_ptr<hxCTextSpriteRT> NewTextSprite(const hxSTextSpriteDescription& description);
