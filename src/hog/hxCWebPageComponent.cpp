/*
 * Takes the web address from the scene parameters at InitLua, keeps it through save and load, and
 * opens it through the platform only after IsWebAddress accepts it. The parameter key is the
 * entity's name after its first "-", or the whole name when there is no dash.
 */
#include "hog/hxCWebPageComponent.h"

#include <cstdio>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxIEntity.h"
#include "platform/hxIPlatform.h"

void hxCWebPageComponent::InitLua(const hxCAttributeSet& parameters) {
    auto* attributes = owner->GetComponent<hxCAttributeComponent>();
    if (attributes == nullptr || !attributes->HasString("name"))
        return;
    const std::string& name = attributes->GetString("name");
    size_t dash = name.find('-');
    // "WEB-shop" reads the parameter "shop"; a name without a dash is used whole as the key.
    address = parameters.GetString(dash == std::string::npos ? name : name.substr(dash + 1));
}

void hxCWebPageComponent::Save(hxCSaveText& text) {
    text.WriteLine(address);
}

void hxCWebPageComponent::Load(hxCSaveText& text) {
    address = std::string(text.TakeLine());
}

std::unique_ptr<hxIComponent> hxCWebPageComponent::Clone(hxIEntity* newOwner) const {
    return std::make_unique<hxCWebPageComponent>(newOwner);
}

bool hxCWebPageComponent::IsWebAddress(const std::string& candidate) {
    bool scheme = candidate.rfind("http://", 0) == 0 || candidate.rfind("https://", 0) == 0;
    if (!scheme || candidate.find("://") + 3 >= candidate.size())
        return false;
    for (unsigned char c : candidate) {
        // Spaces, control characters below 0x21 and DEL are rejected; bytes above 0x7F pass, since
        // c is unsigned.
        if (c < 0x21 || c == 0x7F)
            return false;
    }
    return true;
}

bool hxCWebPageComponent::OpenPage() const {
    if (!IsWebAddress(address)) {
        std::printf("Web page: not an http(s) address: \"%s\"\n", address.c_str());
        return false;
    }
    hxGetPlatform()->OpenWebPage(address);
    return true;
}
