#pragma once
// A panel that shows a particle effect ("ParticlePanel", key "lua"), for example fireflies over a menu.
// Effects are drawn relative to the screen's top left corner: the panel keeps its effect there, so the
// script's own coordinates are screen coordinates.

#include <cstdint>
#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxIParticleSprite;

class hxCParticlePanel : public hxIWindowElement {
  public:
    hxCParticlePanel(hxCWindow* parent, bool modal);
    ~hxCParticlePanel() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    // Ignores the point: the effect and the window go to the screen's top left corner.
    void MoveTo(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    const std::shared_ptr<hxIParticleSprite>& GetEffect() const { return effect; }

    static const char* const kTypeName;

  private:
    std::shared_ptr<hxIParticleSprite> effect; // none until read from the layout
};
