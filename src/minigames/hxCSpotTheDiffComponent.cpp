/*
 * Marks one half of a difference: clicking an unfound member looks through every group for the
 * layer whose name differs only in its last letter, then marks both found, each with a circle, and
 * plays the find sound and the owner's animation. The found flag is saved as one integer. Load
 * also sets loaded, so the next Init keeps the restored flag instead of clearing it. Solve and
 * Refresh show the circle, which ShowCircle makes once and keeps; the destructor takes it out of
 * the scene.
 */
#include "minigames/hxCSpotTheDiffComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "minigames/hxCMiniGamePieces.h"
#include "platform/hxISpriteBase.h"

namespace {
const char* const kFindSetting = "sfxDiffFindDiff";
const char* const kFindDefault = "audio/sfx/find.ogg";
} // namespace

hxCSpotTheDiffComponent::~hxCSpotTheDiffComponent() {
    if (circle != nullptr && circle->GetSprite().IsInScene())
        circle->GetSprite().RemoveFromScene();
}

void hxCSpotTheDiffComponent::Init() {
    // Init clears loaded every time, so only the first Init after a Load keeps the flag; a later
    // restart starts unfound.
    const bool wasLoaded = loaded;
    loaded = false;
    if (!wasLoaded)
        found = false;
}

void hxCSpotTheDiffComponent::Save(hxCSaveText& text) {
    text.WriteInt(found ? 1 : 0);
}

void hxCSpotTheDiffComponent::Load(hxCSaveText& text) {
    found = text.ReadInt('\n') != 0;
    loaded = true;
}

std::unique_ptr<hxIComponent> hxCSpotTheDiffComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCSpotTheDiffComponent>(newOwner);
}

void hxCSpotTheDiffComponent::Solve() {
    found = true;
    ShowCircle();
}

void hxCSpotTheDiffComponent::Refresh() {
    if (found)
        ShowCircle();
}

bool hxCSpotTheDiffComponent::OnSelect(hxPieceGroups& groups, hxIEntity* previous, int width, int height) {
    // A found member is still taken, with no second sound or animation.
    if (found)
        return true;
    const std::string partnerName = PartnerName(hxCMiniGamePieces::NameOf(*owner));
    hxCSpotTheDiffComponent* partner = nullptr;
    for (const std::vector<hxIEntity*>& group : groups) {
        for (hxIEntity* entity : group)
            if (hxCMiniGamePieces::NameOf(*entity) == partnerName) {
                partner = entity->GetComponent<hxCSpotTheDiffComponent>();
                break;
            }
        if (partner != nullptr)
            break;
    }
    // With no partner in any group, nothing is found, but the click is still taken.
    if (partner == nullptr)
        return true;
    hxCMiniGamePieces::StartAnimation(*owner);
    hxCMiniGamePieces::PlaySetting(kFindSetting, kFindDefault);
    ShowCircle();
    found = true;
    partner->found = true;
    partner->ShowCircle();
    return true;
}

std::string hxCSpotTheDiffComponent::PartnerName(const std::string& name) {
    if (name.empty())
        return name;
    std::string partner = name;
    // Example: "DIF-3a" gives "DIF-3b"; "DIF-3b" and "DIF-3c" both give "DIF-3a".
    partner.back() = partner.back() == 'a' ? 'b' : 'a';
    return partner;
}

void hxCSpotTheDiffComponent::ShowCircle() {
    // Returning while a circle exists keeps one circle per member, so Refresh and a repeated Solve
    // add none.
    if (circle != nullptr)
        return;
    circle = hxCMiniGameEffects::MakeMarker(kCircleAnimation);
    if (circle == nullptr)
        return;
    circle->GetSprite().SetPosition(hxCMiniGamePieces::PositionOf(*owner));
    circle->GetSprite().AddToGuiScene();
}
