#pragma once
// Recurring tasks run by the engine in numbered passes each frame, and callbacks run at fixed intervals.

#include <cstdint>
#include <functional>

namespace RT50 {

class TTask {
  public:
    virtual ~TTask() = default;
    // Whether the task runs in the given pass of a frame (pass 1 runs before drawing).
    virtual bool RunsInPass(int pass) = 0;
    // Runs the task once; returning false removes it from the task list.
    virtual bool Run() = 0;
};

// Registers a recurring task; the caller keeps ownership and removes it before deleting it.
void AddTask(TTask* task);
void RemoveTask(TTask* task);

// Runs every registered task of the given pass once (the main loop does this; tests may too).
void RunTaskPass(int pass);

// Calls the function every intervalMs milliseconds of engine time, on the main thread, between frames.
// Returns an id for RemoveIntervalTask.
int AddIntervalTask(uint32_t intervalMs, std::function<void()> function);
void RemoveIntervalTask(int id);
bool HasIntervalTask(int id);

// Runs once every interval task whose interval has passed (the main loop does this between frames).
void RunIntervalTasks();

// Forgets every task and interval task (the engine does this when it stops).
void ClearTasks();

} // namespace RT50
