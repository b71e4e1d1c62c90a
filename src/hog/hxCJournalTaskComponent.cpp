/*
 * When the owner is collected, its "name" attribute goes to the current user settings as a journal
 * task. An owner without attributes or a name does nothing, and so does a missing profile manager
 * or user settings.
 */
#include "hog/hxCJournalTaskComponent.h"

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

std::unique_ptr<hxIComponent> hxCJournalTaskComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCJournalTaskComponent>(newOwner);
}

void hxCJournalTaskComponent::OnCollected() {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    hxCProfileManager* profiles = hxGetProfileManager();
    // The attributes are checked before GetString is called, so a nameless entity never asks for a
    // missing key.
    if (attributes == nullptr || !attributes->HasString("name") || profiles == nullptr)
        return;
    if (hxCUserSettings* settings = profiles->GetUserSettings())
        settings->AddJournalTask(attributes->GetString("name"));
}
