#include "hog/hxCHOGCore.h"

#include <memory>

#include "app/hxCoreRegistry.h"
#include "app/hxSettingsText.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"

namespace {
std::unique_ptr<hxCHOGCore>& Instance() {
    static std::unique_ptr<hxCHOGCore> instance;
    return instance;
}

void FadeToCover(bool keepMusic) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
        fade->FadeToCover(keepMusic);
}
} // namespace

hxCHOGCore::hxCHOGCore() {
    LoadSettingsFile(appSettings, kAppSettingsFile);
}

hxCHOGCore& hxCHOGCore::Get() {
    std::unique_ptr<hxCHOGCore>& instance = Instance();
    if (!instance)
        instance.reset(new hxCHOGCore());
    return *instance;
}

void hxCHOGCore::Destroy() {
    Instance().reset();
}

std::string hxCHOGCore::TakePendingScreen() {
    std::string taken = pendingScreen;
    pendingScreen.clear();
    return taken;
}

void hxCHOGCore::StartFirstScene() {
    pendingScreen = appSettings.GetString(kFirstSceneSetting);
    FadeToCover(false);
}

void hxCHOGCore::GoToScene(const std::string& sceneName) {
    pendingScreen = sceneName;
    hxCAudioManagerRT* audio = hxGetAudioManager();
    keepMusic = DecideKeepMusic(sceneName, audio != nullptr ? audio->GetMusicName() : std::string(), keepMusic);
    FadeToCover(keepMusic);
}

bool hxCHOGCore::DecideKeepMusic(const std::string& sceneName, const std::string& playingTrack,
                                 bool current) {
    const std::string file = sceneName.substr(0, sceneName.find('-'));
    if (file.empty() || !FileExists(file, false))
        return current;
    hxCAttributeSet parameters;
    LoadSettingsFile(parameters, file);
    const std::string music = parameters.GetString("music");
    return !music.empty() && music == playingTrack;
}
