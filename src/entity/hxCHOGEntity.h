#pragma once
// The concrete entity made by the entity factory.

#include "entity/hxIEntity.h"

class hxCHOGEntity : public hxIEntity {
  public:
    ~hxCHOGEntity() override = default;
};
