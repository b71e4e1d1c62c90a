/*
 * One registry per process, created on first use. The platform is created on its first request and
 * kept there.
 */
#include "app/hxCoreRegistry.h"

#include "platform/hxCPlatformRT.h"

hxCCoreRegistry& hxGetCore() {
    static hxCCoreRegistry registry;
    return registry;
}

hxIPlatform* hxGetPlatform() {
    hxCCoreRegistry& core = hxGetCore();
    if (core.platform.Get() == nullptr)
        core.platform.Set(new hxCPlatformRT());
    return core.platform.Get();
}
