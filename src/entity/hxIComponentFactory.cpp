#include "entity/hxIComponentFactory.h"

#include <iostream>

void hxIComponentFactory::Register(uint32_t typeId, std::string_view className, CreateFunction create) {
    registry.emplace(typeId, create);
    std::cout << "registering : " << className << "\n";
}

std::unique_ptr<hxIComponent> hxIComponentFactory::Create(uint32_t typeId, hxIEntity* owner) const {
    auto found = registry.find(typeId);
    if (found == registry.end())
        return nullptr;
    return found->second(owner);
}
