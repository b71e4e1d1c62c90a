#pragma once
// The for-each actions of the entity system: small function objects that hxIEntity::ForEachComponent applies
// to every component of an entity in ascending type-id order. They belong together, so they share one header.

#include <cstdint>

#include "entity/hxIComponent.h"

class hxIEntity;
class hxCSaveText;
class hxCAttributeSet;

struct FncForEachComponent {
    virtual void operator()(hxIComponent& component) = 0;
    virtual ~FncForEachComponent() = default;
};

struct FncComponentUpdate : FncForEachComponent {
    explicit FncComponentUpdate(uint32_t elapsedMs) : elapsedMs(elapsedMs) {}
    void operator()(hxIComponent& component) override { component.Update(elapsedMs); }
    uint32_t elapsedMs; // time since the previous update, milliseconds
};

struct FncComponentInit : FncForEachComponent {
    void operator()(hxIComponent& component) override { component.Init(); }
};

struct FncComponentInitLua : FncForEachComponent {
    explicit FncComponentInitLua(const hxCAttributeSet& parameters) : parameters(parameters) {}
    void operator()(hxIComponent& component) override { component.InitLua(parameters); }
    const hxCAttributeSet& parameters; // the level's parameter table
};

struct FncComponentPostLoad : FncForEachComponent {
    void operator()(hxIComponent& component) override { component.PostLoad(); }
};

// Writes the component record: the type-id line, then whatever the component saves.
struct FncComponentSave : FncForEachComponent {
    explicit FncComponentSave(hxCSaveText& text) : text(text) {}
    void operator()(hxIComponent& component) override;
    hxCSaveText& text; // the save text being written
};

// Stores a copy of every component, owned by the target, in the target.
struct FncComponentClone : FncForEachComponent {
    explicit FncComponentClone(hxIEntity& target) : target(target) {}
    void operator()(hxIComponent& component) override;
    hxIEntity& target; // the entity receiving the copies
};
