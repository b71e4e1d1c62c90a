/*
 * Holds effect sprites weakly in a list that the engine's interval task walks. Each run turns the
 * time since the previous run into whole steps, advances active effects by them, and removes
 * finished effects from their parents. The single task lives in a core registry slot. GetOrCreate
 * makes it and registers the interval again whenever the engine has dropped it, and the destructor
 * undoes both.
 */
#include "platform/hxCEffectAnimationTask.h"

#include <algorithm>

#include "core/hxCoreRegistry.h"
#include "engine/TEngine.h"
#include "engine/TFxSprite.h"
#include "engine/TTask.h"
#include "platform/hxCParticleSpriteRT.h"

hxCEffectAnimationTask::hxCEffectAnimationTask() : lastRunMs(RT50::GetMilliseconds()) {}

// The slot is emptied only when it holds this task, so deleting a different task leaves the
// registered one in place.
hxCEffectAnimationTask::~hxCEffectAnimationTask() {
    if (intervalId != 0)
        RT50::RemoveIntervalTask(intervalId);
    if (hxGetCore().effectAnimation.Get() == this)
        hxGetCore().effectAnimation.Take();
}

hxCEffectAnimationTask* hxCEffectAnimationTask::Get() {
    return hxGetCore().effectAnimation.Get();
}

hxCEffectAnimationTask& hxCEffectAnimationTask::GetOrCreate() {
    hxCEffectAnimationTask* task = Get();
    if (task == nullptr) {
        task = new hxCEffectAnimationTask();
        hxGetCore().effectAnimation.Set(task);
    }
    task->EnsureScheduled();
    return *task;
}

void hxCEffectAnimationTask::EnsureScheduled() {
    // The engine forgets its interval tasks when it stops; a task that outlives an engine run registers
    // again.
    if (intervalId != 0 && RT50::HasIntervalTask(intervalId))
        return;
    intervalId = RT50::AddIntervalTask(kIntervalMs, [this] { Run(); });
}

void hxCEffectAnimationTask::Add(const std::shared_ptr<RT50::TFxSprite>& effect) {
    if (!effect)
        return;
    // Two pointers match when they share an owner, so a second Add of the same effect is ignored.
    bool known = std::any_of(effects.begin(), effects.end(), [&effect](const auto& held) {
        return !held.owner_before(effect) && !effect.owner_before(held);
    });
    if (!known)
        effects.push_back(effect);
}

// E.g. 30 ms gives 2 steps, 11 ms gives 0, and 100 ms is capped at 4.
int hxCEffectAnimationTask::StepsFor(uint32_t elapsedMs) {
    return static_cast<int>(std::min<uint32_t>(elapsedMs / kStepMs, kMaxSteps));
}

bool hxCEffectAnimationTask::Run() {
    return RunAt(RT50::GetMilliseconds());
}

bool hxCEffectAnimationTask::RunAt(uint32_t nowMs) {
    // Unsigned subtraction keeps the elapsed time right across a wrap of the 32-bit clock.
    int steps = StepsFor(nowMs - lastRunMs);
    // Taking a finished effect out of its parent may free others: the walk works on its own list.
    std::vector<std::weak_ptr<RT50::TFxSprite>> walked;
    walked.swap(effects);
    for (const auto& held : walked) {
        std::shared_ptr<RT50::TFxSprite> effect = held.lock();
        if (!effect)
            continue;
        if (IsFxFinished(*effect)) {
            if (RT50::TSprite* parent = effect->GetParent())
                parent->RemoveChild(effect.get());
            continue;
        }
        // Inactive effects stay in the list without advancing.
        if (effect->IsActive()) {
            for (int step = 0; step < steps; ++step)
                effect->GetParticleSystem().Advance(kStepMs);
        }
        effects.push_back(held);
    }
    lastRunMs = nowMs; // the milliseconds below a whole step are dropped, not carried
    return !effects.empty();
}
