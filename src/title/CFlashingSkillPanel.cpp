/*
 * A window element drawn by two sprites, one lit and one unlit, that follow the element. Each
 * scene or position call goes to whichever sprites exist before the hxCWindow base handles it.
 * ReadAttributes creates the sprites, sizes the element to fit them and starts it unlit. SetLit
 * then swaps which sprite is visible.
 */
#include "title/CFlashingSkillPanel.h"

#include <algorithm>

#include "core/hxCAttributeSet.h"
#include "gui/hxGuiServices.h"
#include "platform/hxISprite.h"

CFlashingSkillPanel::CFlashingSkillPanel(hxCWindow* parent, bool modal) : hxIWindowElement(parent, modal) {}

// The sprites are shared pointers that GetOnSprite and GetOffSprite hand out, so they are taken
// out of the scene explicitly here.
CFlashingSkillPanel::~CFlashingSkillPanel() {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->RemoveFromScene();
}

uint32_t CFlashingSkillPanel::GetTypeId() const {
    static const uint32_t id = HashTypeName(kTypeName);
    return id;
}

void CFlashingSkillPanel::RemoveFromScene() {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->RemoveFromScene();
    hxCWindow::RemoveFromScene();
}

void CFlashingSkillPanel::AddToScene() {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->AddToGuiScene();
    hxCWindow::AddToScene();
}

void CFlashingSkillPanel::SyncSprites() {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->SetPosition({x, y});
}

void CFlashingSkillPanel::MoveTo(const hxSPoint& point) {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->SetPosition(point);
    hxCWindow::MoveTo(point);
}

void CFlashingSkillPanel::SetPosition(const hxSPoint& point) {
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite)
            sprite->SetPosition(point);
    hxCWindow::SetPosition(point);
}

void CFlashingSkillPanel::ReadAttributes(const hxCAttributeSet& attributes) {
    const std::string on = attributes.GetString("imageOn");
    const std::string off = attributes.GetString("imageOff");
    // An empty attribute leaves that sprite absent, and every later call skips it.
    if (!on.empty())
        onSprite = hxGuiCreateImage(on, layer);
    if (!off.empty())
        offSprite = hxGuiCreateImage(off, layer);
    for (const auto& sprite : {onSprite, offSprite})
        if (sprite) {
            // The size only grows. A 120×80 lit picture and a 100×90 unlit picture, starting from
            // 0×0, give 120×90.
            width = std::max(width, sprite->GetWidth());
            height = std::max(height, sprite->GetHeight());
        }
    // "topScreen" and "stereoDepthPercent" have no effect on this platform.
    itemIndex = attributes.GetInt("itemIndex", 0);
    scoreValue = attributes.GetInt("scoreValue", 0);
    scoreParticle = attributes.GetString("scoreParticle");
    hxCWindow::ReadAttributes(attributes);
    // SetLit is called last, so the panel starts unlit whatever the attributes held.
    SetLit(false);
}

void CFlashingSkillPanel::SetLit(bool on) {
    lit = on;
    if (onSprite)
        onSprite->SetVisible(on);
    if (offSprite)
        offSprite->SetVisible(!on);
}
