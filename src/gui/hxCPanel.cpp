/*
 * Shows one image through a sprite that follows the window's position and scene membership.
 * ReadAttributes loads the "image" attribute before the base window reads the rest. LoadImage and
 * ReplaceImage swap sprites and take over the image's size. Each override updates the sprite and
 * then passes on to hxCWindow, so the window's own state and children follow.
 */
#include "gui/hxCPanel.h"

#include <cstdio>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "gui/hxGuiServices.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxISprite.h"

const char* const hxCPanel::kTypeName = "Panel";

hxCPanel::hxCPanel(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

// The sprite leaves the scene before it is released.
hxCPanel::~hxCPanel() {
    if (panelSprite)
        panelSprite->RemoveFromScene();
    panelSprite.reset();
}

uint32_t hxCPanel::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCPanel::RemoveFromScene() {
    if (panelSprite)
        panelSprite->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCPanel::AddToScene() {
    if (panelSprite)
        panelSprite->AddToGuiScene();
    hxCWindow::AddToScene();
}

void hxCPanel::SyncSprites() {
    if (panelSprite)
        panelSprite->SetPosition({x, y});
}

void hxCPanel::MoveTo(const hxSPoint& point) {
    if (panelSprite)
        panelSprite->SetPosition(point);
    hxCWindow::MoveTo(point);
}

void hxCPanel::SetPosition(const hxSPoint& point) {
    if (panelSprite)
        panelSprite->SetPosition(point);
    hxCWindow::SetPosition(point);
}

// The image is loaded with the layer as it stands before the base read.
void hxCPanel::ReadAttributes(const hxCAttributeSet& attributes) {
    std::string image = attributes.GetString("image");
    if (!image.empty())
        LoadImage(image, layer, attributes.GetInt("hitMap", 0) == 1);
    // "topScreen" and "stereoDepthPercent" have no effect on this platform.
    hxCWindow::ReadAttributes(attributes);
}

// The old sprite leaves the scene first. If the new image cannot be made, the panel keeps no
// sprite, and width and height stay as they were.
void hxCPanel::LoadImage(const std::string& path, int imageLayer, bool hitMap) {
    layer = imageLayer;
    hxReport("Loading panel texture: %s\n", path.c_str());
    if (panelSprite)
        panelSprite->RemoveFromScene();
    panelSprite = hxGuiCreateImage(path, imageLayer);
    if (panelSprite) {
        panelSprite->SetPosition({x, y});
        width = panelSprite->GetWidth();
        height = panelSprite->GetHeight();
    }
}

void hxCPanel::ReplaceImage(const std::string& path) {
    if (!panelSprite)
        return;
    // RemoveFromScene is the panel's override, so the children leave the scene too.
    bool inScene = panelSprite->IsInScene();
    if (inScene)
        RemoveFromScene();
    hxReport("Replacing panel texture: %s\n", path.c_str());
    // Position and layer are read from the old sprite before it is replaced.
    hxSPoint position = panelSprite->GetPosition();
    int spriteLayer = panelSprite->GetLayer();
    std::shared_ptr<hxISprite> replacement = hxGuiCreateImage(path, spriteLayer);
    if (!replacement) {
        // Keep the old picture rather than lose the panel's sprite.
        if (inScene)
            panelSprite->AddToGuiScene();
        return;
    }
    panelSprite = replacement;
    width = panelSprite->GetWidth();
    height = panelSprite->GetHeight();
    panelSprite->SetPosition(position);
    panelSprite->SetLayer(spriteLayer);
    // The children taken out above stay out of the scene.
    if (inScene)
        panelSprite->AddToGuiScene();
}

// The image is placed at the panel's position before the move, then SetPosition carries the sprite
// to the scaled point.
hxCPanel* hxCPanel::CreatePanel(const std::string& panelName, const std::string& image, int imageLayer,
                                hxCWindow* parent, int panelX, int panelY) {
    auto* panel = new hxCPanel(parent, false);
    panel->SetName(panelName);
    panel->LoadImage(image, imageLayer, false);
    hxGetPlatform()->ScaleLength(panelX);
    hxGetPlatform()->ScaleLength(panelY);
    panel->SetPosition({panelX, panelY});
    return panel;
}
