/*
 * Keeps each started job's runner under an increasing id until UpdateJobs removes the finished
 * ones.
 */
#include "platform/hxCThreadManager.h"

int hxCThreadManager::StartJob(hxIThread::JobFunction function, void* argument, float priority) {
    auto thread = std::make_unique<hxCThreadRT>();
    thread->deleteWhenFinished = true;
    thread->started = true;
    // Run returns only after the job is done, so the job has already finished by the time its id
    // is handed out.
    thread->Run(function, argument, 4096, priority);
    // The id is recorded only once Run has returned.
    int id = nextJobId++;
    threads[id] = std::move(thread);
    return id;
}

bool hxCThreadManager::IsJobFinished(int id) const {
    auto found = threads.find(id);
    // An id that UpdateJobs has already forgotten counts as finished.
    return found == threads.end() || found->second->IsFinished();
}

void hxCThreadManager::UpdateJobs() {
    for (auto it = threads.begin(); it != threads.end();) {
        if (it->second->deleteWhenFinished && it->second->IsFinished())
            it = threads.erase(it);
        else
            ++it;
    }
}
