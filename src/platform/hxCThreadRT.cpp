/*
 * Runs each job to its end on the calling thread; a null function does nothing.
 */
#include "platform/hxCThreadRT.h"

void hxCThreadRT::Run(JobFunction function, void* argument, int stackSize, float priority) {
    if (function != nullptr)
        function(argument);
}
