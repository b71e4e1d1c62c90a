/*
 * Keeps an animating sprite in step with its panel. Scene membership, position and visibility are
 * forwarded to the sprite, and SetAnimation swaps the sprite while carrying those three over.
 */
#include "gui/hxCAnimatedPanel.h"

#include "core/hxCAttributeSet.h"
#include "gui/hxGuiServices.h"
#include "platform/hxIAnimatingSprite.h"

const char* const hxCAnimatedPanel::kTypeName = "AnimatedPanel";

hxCAnimatedPanel::hxCAnimatedPanel(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

hxCAnimatedPanel::~hxCAnimatedPanel() {
    if (animation)
        animation->RemoveFromScene();
}

uint32_t hxCAnimatedPanel::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCAnimatedPanel::RemoveFromScene() {
    // Checked against the sprite's own state, so a repeated call does not remove or add it twice.
    if (animation && animation->IsInScene())
        animation->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCAnimatedPanel::AddToScene() {
    if (animation && !animation->IsInScene())
        animation->AddToGuiScene();
    hxCWindow::AddToScene();
}

void hxCAnimatedPanel::SyncSprites() {
    if (animation)
        animation->SetPosition({x, y});
}

void hxCAnimatedPanel::MoveTo(const hxSPoint& point) {
    if (animation)
        animation->SetPosition(point);
    hxCWindow::MoveTo(point);
}

void hxCAnimatedPanel::SetPosition(const hxSPoint& point) {
    if (animation)
        animation->SetPosition(point);
    hxCWindow::SetPosition(point);
}

void hxCAnimatedPanel::ReadAttributes(const hxCAttributeSet& attributes) {
    SetAnimation(attributes.GetString("script"), layer);
    hxCWindow::ReadAttributes(attributes);
}

void hxCAnimatedPanel::SetAnimation(const std::string& script, int animationLayer) {
    std::shared_ptr<hxIAnimatingSprite> replacement = hxGuiCreateAnimation(script, animationLayer);
    // The first animation is only stored; AddToScene puts it into the scene later.
    if (!animation) {
        animation = replacement;
        return;
    }
    // Position, visibility and scene membership are read before the old sprite leaves the scene
    // and are then given to the new one; if no new sprite was made, the panel is left without one.
    bool inScene = animation->IsInScene();
    hxSPoint position = animation->GetPosition();
    bool visible = animation->IsVisible();
    if (inScene)
        animation->RemoveFromScene();
    animation = replacement;
    if (!animation)
        return;
    animation->SetPosition(position);
    animation->SetVisible(visible);
    if (inScene)
        animation->AddToGuiScene();
}

void hxCAnimatedPanel::SetShown(bool shown) {
    // Without an animation there is nothing to show or hide.
    if (animation)
        animation->SetVisible(shown);
}
