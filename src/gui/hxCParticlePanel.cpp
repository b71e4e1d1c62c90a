/*
 * Shows a particle effect as a window element. ReadAttributes makes the effect from the "lua"
 * attribute. The overrides move it into and out of the scene and position it, each passing on to
 * hxCWindow afterwards. MoveTo ignores the point asked for and pins both the effect and the window
 * to the screen's top left corner.
 */
#include "gui/hxCParticlePanel.h"

#include "core/hxCAttributeSet.h"
#include "gui/hxGuiServices.h"
#include "platform/hxIParticleSprite.h"

const char* const hxCParticlePanel::kTypeName = "ParticlePanel";

hxCParticlePanel::hxCParticlePanel(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

// Only the scene is left here; the effect pointer is released by the member's own destructor.
hxCParticlePanel::~hxCParticlePanel() {
    if (effect)
        effect->RemoveFromScene();
}

uint32_t hxCParticlePanel::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void hxCParticlePanel::RemoveFromScene() {
    if (effect)
        effect->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void hxCParticlePanel::AddToScene() {
    if (effect)
        effect->AddToGuiScene();
    hxCWindow::AddToScene();
}

void hxCParticlePanel::SyncSprites() {
    if (effect)
        effect->SetPosition({x, y});
}

void hxCParticlePanel::MoveTo(const hxSPoint&) {
    // The screen's top left corner: screen coordinates here have their origin there, not at the centre.
    const hxSPoint corner{0, 0};
    if (effect)
        effect->SetPosition(corner);
    hxCWindow::MoveTo(corner);
}

void hxCParticlePanel::SetPosition(const hxSPoint& point) {
    if (effect)
        effect->SetPosition(point);
    hxCWindow::SetPosition(point);
}

void hxCParticlePanel::ReadAttributes(const hxCAttributeSet& attributes) {
    // The layer set is the one current before the base read, since the base ReadAttributes runs
    // afterwards.
    effect = hxGuiCreateParticles(attributes.GetString("lua"));
    if (effect)
        effect->SetLayer(layer);
    hxCWindow::ReadAttributes(attributes);
}
