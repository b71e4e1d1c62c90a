/*
 * Background-job interface: Run starts function(argument) with a stack size and priority;
 * IsFinished polls.
 */
#pragma once
// A background job.

class hxIThread {
  public:
    using JobFunction = void (*)(void* argument);

    virtual ~hxIThread() = default;
    virtual void Run(JobFunction function, void* argument, int stackSize, float priority) = 0;
    virtual bool IsFinished() = 0;
};
