#pragma once
// An entity: a container of components, at most one per type, walked in ascending type-id order. It has no
// name field; its name and other properties are attributes of its hxCAttributeComponent.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "entity/hxIComponent.h"

struct FncForEachComponent;
class hxIMouseOverComponent;

class hxIEntity {
  public:
    hxIEntity() = default;
    hxIEntity(const hxIEntity&) = delete;
    hxIEntity& operator=(const hxIEntity&) = delete;
    // Destroys the components in ascending type-id order.
    virtual ~hxIEntity();

    // adding and removing
    // Asks the component factory for a new component of the type, owned by this entity, and stores it.
    // Returns the new component (the caller calls Init when the entity is already set up), or none when the
    // entity already holds one of the type (that one stays unchanged) or nobody registered the type.
    hxIComponent* AddComponent(uint32_t typeId);
    // Stores a component made elsewhere under its GetTypeId; false (and the component is dropped) when the
    // entity already holds one of the type.
    bool StoreComponent(std::unique_ptr<hxIComponent> component);
    // Removes and destroys the component of the type, if any.
    void RemoveComponent(uint32_t typeId);

    // lookup
    hxIComponent* GetComponent(uint32_t typeId) const;
    // The component of a concrete class, found by the class's type id.
    template <class Component> Component* GetComponent() const {
        return static_cast<Component*>(GetComponent(Component::TypeId()));
    }
    // The components that implement an interface, in ascending type-id order.
    template <class Interface> std::vector<Interface*> GetComponentsOf() const {
        std::vector<Interface*> found;
        for (const auto& [typeId, component] : components)
            if (auto* match = dynamic_cast<Interface*>(component.get()))
                found.push_back(match);
        return found;
    }
    // The components that react to the pointer, in ascending type-id order (kept up to date, because the
    // pointer lookup asks every entity of a group for them).
    const std::vector<hxIMouseOverComponent*>& GetMouseOverComponents() const { return mouseOverComponents; }
    size_t GetComponentCount() const { return components.size(); }

    // walking
    void ForEachComponent(FncForEachComponent& action);

  private:
    void RefreshMouseOverComponents();

    std::map<uint32_t, std::unique_ptr<hxIComponent>> components; // type id -> component (owned)
    std::vector<hxIMouseOverComponent*> mouseOverComponents;      // the pointer-reactive ones among them
};
