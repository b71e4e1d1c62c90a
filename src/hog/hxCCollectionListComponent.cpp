/*
 * Builds display and kind texts for find-list entities from the string table. Where the table has
 * no text, the display text falls back to a readable form of the entity name. GiveDisplayName
 * stores that text on the entity, and GetDisplayName prefers the stored text.
 */
#include "hog/hxCCollectionListComponent.h"

#include <algorithm>

#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"
#include "platform/hxIStringTable.h"

namespace {
// What the string table answers for a key it lacks.
const char* const kMissingText = "#####";

// The table's text for key, or empty when it has none.
std::string LookUp(const std::string& key) {
    hxIStringTable* table = hxGetStringTable();
    // An empty key is never looked up and gives an empty text.
    if (table == nullptr || key.empty())
        return std::string();
    std::string text = table->GetString(key);
    // The missing marker is turned into empty so callers can test one case.
    return text == kMissingText ? std::string() : text;
}
} // namespace

std::unique_ptr<hxIComponent> hxCCollectionListComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCCollectionListComponent>(newOwner);
}

std::string hxCCollectionListComponent::MakeReadableName(const std::string& entityName) {
    const size_t dash = entityName.rfind('-');
    // Example: "PCK-Old_Key" gives "Old Key"; a name without "-" keeps all of it.
    std::string readable = dash == std::string::npos ? entityName : entityName.substr(dash + 1);
    std::replace(readable.begin(), readable.end(), '_', ' ');
    return readable;
}

std::string hxCCollectionListComponent::GetDisplayText(const std::string& entityName) {
    std::string text = LookUp(entityName);
    return text.empty() ? MakeReadableName(entityName) : text;
}

std::string hxCCollectionListComponent::GetKindText(const std::string& entityName) {
    std::string text = LookUp(entityName);
    // Unlike the display text, this falls back to the full raw name. Two untranslated names
    // sharing their last part therefore stay different kinds.
    return text.empty() ? entityName : text;
}

std::string hxCCollectionListComponent::GetDisplayName(const hxIEntity& entity) {
    auto* attributes = entity.GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr)
        return std::string();
    // A display name stored on the entity wins over a fresh lookup.
    if (attributes->HasString(kDisplayNameAttribute))
        return attributes->GetString(kDisplayNameAttribute);
    return GetDisplayText(attributes->GetString("name"));
}

void hxCCollectionListComponent::GiveDisplayName() {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    // Without a name attribute nothing is stored, and GetDisplayName later falls back to a lookup.
    if (attributes == nullptr || !attributes->HasString("name"))
        return;
    attributes->AddString(kDisplayNameAttribute, GetDisplayText(attributes->GetString("name")), false);
}
