#pragma once
// The framework's component factory: RegisterAll registers every component class that exists, in the order
// of the registration table (the order only decides the order of the trace lines).

#include "entity/hxIComponentFactory.h"

class hxCHOGComponentFactory : public hxIComponentFactory {
  public:
    void RegisterAll() override;
};
