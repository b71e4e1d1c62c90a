#include "hog/hxCHOGCore.h"

#include <memory>

#include "app/hxSettingsText.h"

namespace {
std::unique_ptr<hxCHOGCore>& Instance() {
    static std::unique_ptr<hxCHOGCore> instance;
    return instance;
}
} // namespace

hxCHOGCore::hxCHOGCore() { LoadSettingsFile(appSettings, kAppSettingsFile); }

hxCHOGCore& hxCHOGCore::Get() {
    std::unique_ptr<hxCHOGCore>& instance = Instance();
    if (!instance)
        instance.reset(new hxCHOGCore());
    return *instance;
}

void hxCHOGCore::Destroy() { Instance().reset(); }

std::string hxCHOGCore::TakePendingScreen() {
    std::string taken = pendingScreen;
    pendingScreen.clear();
    return taken;
}
