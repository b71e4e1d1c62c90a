#include "engine/TTask.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/TEngine.h"

namespace RT50 {

namespace {
std::vector<TTask*>& Tasks() {
    static std::vector<TTask*> tasks;
    return tasks;
}

struct TIntervalTask {
    uint32_t intervalMs = 0;
    uint32_t lastRunMs = 0; // engine clock when it last ran (or was added)
    std::function<void()> function;
};

std::map<int, TIntervalTask>& IntervalTasks() {
    static std::map<int, TIntervalTask> tasks;
    return tasks;
}

int& NextIntervalId() {
    static int next = 1;
    return next;
}
} // namespace

void AddTask(TTask* task) {
    if (task && std::find(Tasks().begin(), Tasks().end(), task) == Tasks().end())
        Tasks().push_back(task);
}

void RemoveTask(TTask* task) {
    std::erase(Tasks(), task);
}

void RunTaskPass(int pass) {
    // A task may add or remove tasks while it runs: the pass works on a copy and skips removed ones.
    std::vector<TTask*> snapshot = Tasks();
    for (TTask* task : snapshot) {
        if (std::find(Tasks().begin(), Tasks().end(), task) == Tasks().end())
            continue;
        if (task->RunsInPass(pass) && !task->Run())
            RemoveTask(task);
    }
}

int AddIntervalTask(uint32_t intervalMs, std::function<void()> function) {
    int id = NextIntervalId()++;
    IntervalTasks()[id] =
        TIntervalTask{std::max<uint32_t>(intervalMs, 1), GetMilliseconds(), std::move(function)};
    return id;
}

void RemoveIntervalTask(int id) {
    IntervalTasks().erase(id);
}

bool HasIntervalTask(int id) {
    return IntervalTasks().count(id) != 0;
}

void RunIntervalTasks() {
    uint32_t now = GetMilliseconds();
    std::vector<int> due;
    for (const auto& [id, task] : IntervalTasks()) {
        if (now - task.lastRunMs >= task.intervalMs)
            due.push_back(id);
    }
    for (int id : due) {
        auto found = IntervalTasks().find(id);
        if (found == IntervalTasks().end())
            continue;
        TIntervalTask& task = found->second;
        // One run per due task: after a stall the task runs once, not once for every missed interval.
        task.lastRunMs = now - (now - task.lastRunMs) % task.intervalMs;
        std::function<void()> function = task.function;
        function();
    }
}

void ClearTasks() {
    Tasks().clear();
    IntervalTasks().clear();
}

} // namespace RT50
