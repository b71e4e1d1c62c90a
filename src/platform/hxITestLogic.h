#pragma once
// An unattended run of the game for automated smoke tests of a build, chosen by the application setting
// "autoTest". The application updates it first thing in every update.

#include <cstdint>

class hxITestLogic {
  public:
    virtual void Update(uint32_t elapsedMs) = 0;
    virtual ~hxITestLogic() = default;
};
