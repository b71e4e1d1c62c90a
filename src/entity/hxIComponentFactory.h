#pragma once
// The component factory: creation functions registered under type ids, so that components are made by type id
// alone (saved games, the entity factory's kind table, AddComponent).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "entity/hxIComponent.h"

class hxIEntity;

class hxIComponentFactory {
  public:
    // Makes a component of one class with its owner set and every other field at its default.
    using CreateFunction = std::unique_ptr<hxIComponent> (*)(hxIEntity* owner);

    virtual ~hxIComponentFactory() = default;
    // Registers every component class the program knows; the interface knows none.
    virtual void RegisterAll() {}

    // registration
    // Inserts the pair (a type id already registered keeps its first function) and writes the trace line
    // "registering : " + class name.
    void Register(uint32_t typeId, std::string_view className, CreateFunction create);
    // Registers a component class by its TypeId and kTypeName.
    template <class Component> void Register() {
        Register(Component::TypeId(), Component::kTypeName, &CreateComponent<Component>);
    }

    // creation
    // A new component of the type owned by owner, or none when nobody registered the type. Nothing is stored
    // and Init is not called.
    std::unique_ptr<hxIComponent> Create(uint32_t typeId, hxIEntity* owner) const;
    bool IsRegistered(uint32_t typeId) const { return registry.count(typeId) != 0; }

  private:
    template <class Component> static std::unique_ptr<hxIComponent> CreateComponent(hxIEntity* owner) {
        return std::make_unique<Component>(owner);
    }

    std::map<uint32_t, CreateFunction> registry; // type id -> creation function
};
