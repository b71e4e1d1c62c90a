/*
 * One function-local registry, created on the first call and shared by every accessor.
 */
#include "core/hxCoreRegistry.h"

hxCCoreRegistry& hxGetCore() {
    static hxCCoreRegistry registry;
    return registry;
}
