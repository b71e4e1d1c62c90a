/*
 * Create looks a type id up and calls its creation function; an unknown id gives none.
 */
#include "entity/hxIComponentFactory.h"

#include <string>

#include "platform/hxDiagnostics.h"

void hxIComponentFactory::Register(uint32_t typeId, std::string_view className, CreateFunction create) {
    // emplace keeps an existing entry, but the trace line is written either way.
    registry.emplace(typeId, create);
    hxReport("registering : %s", std::string(className).c_str());
}

std::unique_ptr<hxIComponent> hxIComponentFactory::Create(uint32_t typeId, hxIEntity* owner) const {
    auto found = registry.find(typeId);
    if (found == registry.end())
        return nullptr;
    return found->second(owner);
}
