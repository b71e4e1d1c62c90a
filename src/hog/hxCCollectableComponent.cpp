/*
 * Saves and loads the collected flag as one boolean line. It plays the list sound when the owner
 * also has a collection list component.
 */
#include "hog/hxCCollectableComponent.h"

#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCHOGCore.h"

void hxCCollectableComponent::Save(hxCSaveText& text) {
    text.WriteBool(collected);
}

void hxCCollectableComponent::Load(hxCSaveText& text) {
    collected = text.ReadBool();
}

std::unique_ptr<hxIComponent> hxCCollectableComponent::Clone(hxIEntity* newOwner) const {
    // The clone starts uncollected whatever this one's flag is.
    return std::make_unique<hxCCollectableComponent>(newOwner);
}

void hxCCollectableComponent::OnCollected() {
    if (owner->GetComponent<hxCCollectionListComponent>() == nullptr)
        return;
    // Uses the application setting's sound path, or the default when the setting is absent.
    hxGuiPlaySound(hxCHOGCore::Get().GetAppSettings().GetString(kCollectSoundSetting, kDefaultCollectSound));
}
