#pragma once
// The host functions the effect-script fuzz targets give a particle system: both locus and direction name
// the same fixed point, so that scripts which use them have something to read.

#include <memory>

#include "engine/TParticleSystem.h"

namespace fuzz {

class FixedPoint : public RT50::TParticleFunction {
  public:
    const char* GetClassName() const override { return "FixedPoint"; }
    int GetValueCount() const override { return 2; }
    void GetValues(float* values) const override {
        values[0] = 400.0f;
        values[1] = 300.0f;
    }
};

inline void RegisterFixedPoints(RT50::TParticleSystem& system) {
    system.RegisterFunction("dLocus", std::make_shared<FixedPoint>());
    system.RegisterFunction("dUp", std::make_shared<FixedPoint>());
}

} // namespace fuzz
