/*
 * Reads the close-up number from the entity's "name" attribute at Init, keeps it through save,
 * load and clone, and starts the area's twinkle through the entity's particle component.
 * ReadNumber picks "SUBH" as the prefix whenever it appears anywhere in the name, else "SUB", and
 * returns the first run of digits that directly follows an occurrence of that prefix. StartTwinkle
 * leans on the particle component: it starts the effect, then takes it out of the scene and adds
 * it back so the new layer takes effect.
 */
#include "hog/hxCSubSceneComponent.h"

#include <cctype>

#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "hog/hxCParticleComponent.h"
#include "platform/hxIParticleSprite.h"

void hxCSubSceneComponent::Init() {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    if (attributes != nullptr && attributes->HasString("name"))
        number = ReadNumber(attributes->GetString("name"));
}

int32_t hxCSubSceneComponent::ReadNumber(const std::string& name) {
    // "SUBH3-door" uses prefix "SUBH" and gives 3. With "SUB" alone, a later "SUBH" would stop the
    // digit scan at its "H" and never match.
    const std::string prefix = name.find("SUBH") != std::string::npos ? "SUBH" : "SUB";
    // Each occurrence of the prefix is tried in turn, so "SUB-a-SUB2" skips the first one, which
    // has no digits, and gives 2.
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at + 1)) {
        size_t digits = at + prefix.size();
        size_t end = digits;
        // At most 9 digits are taken, so std::stoi never sees a value above 999,999,999 and stays
        // within int32_t. "SUB1234567890" gives 123456789.
        while (end < name.size() && end - digits < 9 && std::isdigit(static_cast<unsigned char>(name[end])))
            ++end;
        if (end > digits)
            return std::stoi(name.substr(digits, end - digits));
    }
    // No occurrence followed by a digit, as in "SUB-door" or a name without the prefix.
    return -1;
}

void hxCSubSceneComponent::Save(hxCSaveText& text) {
    text.WriteInt(number);
}

void hxCSubSceneComponent::Load(hxCSaveText& text) {
    number = text.ReadInt();
}

std::unique_ptr<hxIComponent> hxCSubSceneComponent::Clone(hxIEntity* newOwner) const {
    auto copy = std::make_unique<hxCSubSceneComponent>(newOwner);
    copy->number = number;
    return copy;
}

bool hxCSubSceneComponent::StartTwinkle(bool closeUpHasFindList) {
    auto* particles = owner->GetComponent<hxCParticleComponent>();
    if (number == 0 || particles == nullptr)
        return false;
    if (!particles->Start(closeUpHasFindList ? kFindTwinkle : kPlainTwinkle))
        return false;
    // The twinkle lies over the scene's pictures; the scene places a sprite by its layer when it is added.
    particles->RemoveFromScene();
    particles->GetEffect()->SetLayer(kTwinkleLayer);
    particles->AddToScene();
    return true;
}
