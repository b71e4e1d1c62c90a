#pragma once
// The job runner of this platform: Run calls the job at once and returns when it is done, so no second
// thread ever touches game data.

#include "platform/hxIThread.h"

class hxCThreadRT : public hxIThread {
  public:
    void Run(JobFunction function, void* argument, int stackSize, float priority) override;
    bool IsFinished() override { return true; }

    bool deleteWhenFinished = false; // the thread manager removes it once finished
    bool started = false;            // StartJob has run it
};
