#pragma once
// The interface of all components. A component carries one aspect of an entity (its picture, its attributes,
// that it can be collected ...). Each class has a type id, the type hash of its class name, under which the
// entity stores it, the component factory creates it and the save text names it.

#include <cstdint>
#include <memory>
#include <string>

class hxIEntity;
class hxCSaveText;
class hxCAttributeSet;

class hxIComponent {
  public:
    explicit hxIComponent(hxIEntity* owner) : owner(owner) {}

    // per frame
    virtual void Update(uint32_t elapsedMs) {}
    virtual ~hxIComponent() = default;

    // set-up: InitLua once per scene start after every entity exists; Init once the entity's name and
    // attributes are known
    virtual void InitLua(const hxCAttributeSet& parameters) {}
    virtual void Init() {}

    // save text: Load consumes exactly what Save wrote; PostLoad runs once every entity is loaded
    virtual void Save(hxCSaveText& text) {}
    virtual void Load(hxCSaveText& text) {}
    virtual void PostLoad() {}

    // identity
    virtual std::unique_ptr<hxIComponent> Clone(hxIEntity* newOwner) const = 0;
    virtual uint32_t GetTypeId() const = 0;
    virtual std::string GetTypeName() const = 0;

    hxIEntity* GetOwner() const { return owner; }

  protected:
    hxIEntity* owner; // the entity holding this component (not owned; fixed at creation)
};
