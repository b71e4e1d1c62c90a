#pragma once
// The round-end sequence: the state machine that runs once a level has no work left (sparkle sweep,
// congratulations and reward windows, the act's closing conversation, the inventory hand-over, the outro
// movie). The entity manager owns it, starts it and drives it once per frame; when it reaches its finished
// state the entity manager advances the act and sets it back to idle.

#include <cstdint>

class hxIRoundEndSequence {
  public:
    static constexpr int kIdleState = 0;
    static constexpr int kFinishedState = 15;

    virtual ~hxIRoundEndSequence() = default;
    // Leaves the idle state; in any other state nothing happens.
    virtual void Start() = 0;
    // One frame of the sequence.
    virtual void Update(uint32_t elapsedMs) = 0;
    virtual int GetState() const = 0;
    virtual void SetState(int state) = 0;
};
