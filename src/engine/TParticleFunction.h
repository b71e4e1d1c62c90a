#pragma once
// A named source of values that effect scripts can refer to by name (for example an emitter that takes its
// position from "dLocus"). Each function yields a small fixed number of floats, read at every step.

namespace RT50 {

class TParticleFunction {
  public:
    virtual ~TParticleFunction() = default;
    // The class name, for diagnostics.
    virtual const char* GetClassName() const = 0;
    // How many values the function yields (at most 4).
    virtual int GetValueCount() const = 0;
    // Writes GetValueCount() values.
    virtual void GetValues(float* values) const = 0;
};

} // namespace RT50
