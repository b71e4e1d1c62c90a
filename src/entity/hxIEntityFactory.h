#pragma once
// The entity factory interface: entities made empty, from a layer name, or from a list of type ids.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entity/hxIEntity.h"

class hxIEntityFactory {
  public:
    virtual std::unique_ptr<hxIEntity> CreateEmptyEntity() = 0;
    // The entity of the layer name's kind, or none when the kind has no component list.
    virtual std::unique_ptr<hxIEntity> CreateEntityFromName(const std::string& layerName) = 0;
    // A new entity holding a component of each type, made in list order by the component factory; types
    // nobody registered are left out.
    virtual std::unique_ptr<hxIEntity> CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) = 0;
    virtual ~hxIEntityFactory() = default;
};
