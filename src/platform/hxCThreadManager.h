#pragma once
// Background jobs identified by a number. Save jobs start here and the screen fade polls them.

#include <map>
#include <memory>

#include "platform/hxCThreadRT.h"

class hxCThreadManager {
  public:
    virtual ~hxCThreadManager() = default;

    // Runs the job and returns its id; ids count up from 0 and are never reused in a run.
    int StartJob(hxIThread::JobFunction function, void* argument, float priority);
    // True when no thread is recorded under id, else the thread's own answer.
    bool IsJobFinished(int id) const;
    // Forgets every finished job (once per application update).
    void UpdateJobs();

  private:
    std::map<int, std::unique_ptr<hxCThreadRT>> threads; // by job id
    int nextJobId = 0;
};
