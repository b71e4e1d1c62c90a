/*
 * Owns components keyed by type id and caches the pointer-reactive ones. Every add, every store
 * and every removal that erases something rebuilds that cache, and destruction empties it before
 * the components go.
 */
#include "entity/hxIEntity.h"

#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxIComponentFactory.h"
#include "entity/hxIMouseOverComponent.h"

hxIEntity::~hxIEntity() {
    // Emptied first, so the list holds no pointers to components while they are being destroyed.
    mouseOverComponents.clear();
    // The map's own destruction order is unspecified; components go in the order the entity walks them.
    for (auto& [typeId, component] : components)
        component.reset();
}

hxIComponent* hxIEntity::AddComponent(uint32_t typeId) {
    // Checked before asking the factory, so a held type creates nothing and the held component
    // stays.
    if (components.count(typeId) != 0)
        return nullptr;
    hxIComponentFactory* factory = hxGetComponentFactory();
    if (factory == nullptr)
        return nullptr;
    std::unique_ptr<hxIComponent> component = factory->Create(typeId, this);
    if (component == nullptr)
        return nullptr;
    // The pointer is taken before the move, since component is empty afterwards.
    hxIComponent* added = component.get();
    components.emplace(typeId, std::move(component));
    RefreshMouseOverComponents();
    return added;
}

bool hxIEntity::StoreComponent(std::unique_ptr<hxIComponent> component) {
    if (component == nullptr)
        return false;
    uint32_t typeId = component->GetTypeId();
    // A type already held makes emplace fail, and the mouse-over list is left as it was.
    if (!components.emplace(typeId, std::move(component)).second)
        return false;
    RefreshMouseOverComponents();
    return true;
}

void hxIEntity::RemoveComponent(uint32_t typeId) {
    if (components.erase(typeId) != 0)
        RefreshMouseOverComponents();
}

void hxIEntity::RefreshMouseOverComponents() {
    // Rebuilt by testing every component with dynamic_cast, so the list follows ascending type-id
    // order.
    mouseOverComponents = GetComponentsOf<hxIMouseOverComponent>();
}

hxIComponent* hxIEntity::GetComponent(uint32_t typeId) const {
    auto found = components.find(typeId);
    return found == components.end() ? nullptr : found->second.get();
}

void hxIEntity::ForEachComponent(FncForEachComponent& action) {
    for (auto& [typeId, component] : components)
        action(*component);
}
