#include "hog/hxCCollectionListComponent.h"

#include <algorithm>

#include "app/hxCoreRegistry.h"
#include "platform/hxIStringTable.h"

const char* const hxCCollectionListComponent::kTypeName = "hxCCollectionListComponent";
const char* const hxCCollectionListComponent::kDisplayNameAttribute = "lzdName";

namespace {
// What the string table answers for a key it lacks.
const char* const kMissingText = "#####";
} // namespace

std::string hxCCollectionListComponent::MakeReadableName(const std::string& entityName) {
    const size_t dash = entityName.rfind('-');
    std::string readable = dash == std::string::npos ? entityName : entityName.substr(dash + 1);
    std::replace(readable.begin(), readable.end(), '_', ' ');
    return readable;
}

std::string hxCCollectionListComponent::GetDisplayText(const std::string& entityName) {
    hxIStringTable* table = hxGetStringTable();
    if (table != nullptr) {
        const std::string text = table->GetString(entityName);
        if (!text.empty() && text != kMissingText)
            return text;
    }
    return MakeReadableName(entityName);
}
