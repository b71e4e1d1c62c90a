#pragma once
// The effect animation task: every 15 ms of engine time it advances each live effect sprite that has been
// drawn, in whole steps of 12 ms (at most 4 per run, so a long frame never makes an effect jump; the
// milliseconds below a whole step are dropped), and takes finished effects out of their scene. It holds the
// effects weakly. At most one exists, in the core registry, made by the first effect that loads.

#include <cstdint>
#include <memory>
#include <vector>

namespace RT50 {
class TFxSprite;
}

class hxCEffectAnimationTask {
  public:
    hxCEffectAnimationTask();
    ~hxCEffectAnimationTask();
    hxCEffectAnimationTask(const hxCEffectAnimationTask&) = delete;
    hxCEffectAnimationTask& operator=(const hxCEffectAnimationTask&) = delete;

    // The task in the core registry, or none.
    static hxCEffectAnimationTask* Get();
    // The task in the core registry, made (and registered with the engine) when there is none.
    static hxCEffectAnimationTask& GetOrCreate();

    // Adds an effect (once) to the set.
    void Add(const std::shared_ptr<RT50::TFxSprite>& effect);
    // One run at the engine clock's time; true while any effect remains.
    bool Run();
    // One run at nowMs (the engine clock, milliseconds).
    bool RunAt(uint32_t nowMs);
    size_t GetEffectCount() const { return effects.size(); }

    // Whole steps for the time since the last run: elapsed / 12, at most 4.
    static int StepsFor(uint32_t elapsedMs);

    static constexpr uint32_t kIntervalMs = 15; // how often the engine runs the task
    static constexpr uint32_t kStepMs = 12;     // one simulation step
    static constexpr int kMaxSteps = 4;         // steps per run at most

  private:
    // Registers the task with the engine's interval tasks unless it is registered already.
    void EnsureScheduled();

    std::vector<std::weak_ptr<RT50::TFxSprite>> effects; // in order of registration
    uint32_t lastRunMs;                                  // engine clock at the last run (or creation)
    int intervalId = 0;                                  // the engine's interval task, 0 for none
};
