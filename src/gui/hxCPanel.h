#pragma once
// An element that shows one image ("Panel"). It never takes a click itself.

#include <memory>
#include <string>

#include "gui/hxIWindowElement.h"

class hxISprite;

class hxCPanel : public hxIWindowElement {
  public:
    hxCPanel(hxCWindow* parent, bool modal);
    ~hxCPanel() override;

    // window
    void RemoveFromScene() override;
    void AddToScene() override;
    void SyncSprites() override;
    void MoveTo(const hxSPoint& point) override;
    void ReadAttributes(const hxCAttributeSet& attributes) override;
    void SetPosition(const hxSPoint& point) override;
    uint32_t GetTypeId() const override;
    std::string GetTypeName() const override { return kTypeName; }

    // image
    // A new sprite showing path in layer; the panel takes the image's size.
    void LoadImage(const std::string& path, int imageLayer, bool hitMap);
    // Swaps the picture, keeping position and layer; nothing when the panel has no sprite.
    void ReplaceImage(const std::string& path);
    // A panel made in code, joined to parent at once; x and y pass through the platform's ScaleLength.
    static hxCPanel* CreatePanel(const std::string& panelName, const std::string& image, int imageLayer,
                                 hxCWindow* parent, int panelX, int panelY);
    const std::shared_ptr<hxISprite>& GetSprite() const { return panelSprite; }

    static const char* const kTypeName;

  private:
    std::shared_ptr<hxISprite> panelSprite; // none until an image is loaded
};
