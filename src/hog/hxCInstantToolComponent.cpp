/*
 * Keeps an instant tool in the picture by setting its "remain" attribute, makes fresh uncollected
 * copies, and derives a tool's key from its name.
 */
#include "hog/hxCInstantToolComponent.h"

#include "entity/hxCAttributeComponent.h"
#include "entity/hxIEntity.h"

void hxCInstantToolComponent::Init() {
    // Without an attribute component, nothing is set.
    if (auto* attributes = owner->GetComponent<hxCAttributeComponent>()) {
        attributes->AddBool("remain", true);
        attributes->SetBool("remain", true);
    }
}

std::unique_ptr<hxIComponent> hxCInstantToolComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCInstantToolComponent>(newOwner);
}

std::string hxCInstantToolComponent::GetKey(const hxIEntity& tool) {
    auto* attributes = tool.GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr || !attributes->HasString("name"))
        return std::string();
    const std::string& name = attributes->GetString("name");
    const size_t dash = name.find('-');
    // "INS-hammer" gives "hammer". A name without "-" is its own key, and a missing name gives an
    // empty key.
    return dash == std::string::npos ? name : name.substr(dash + 1);
}
