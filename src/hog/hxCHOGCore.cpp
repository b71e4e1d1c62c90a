/*
 * Keeps one lazily made core in a function-local unique_ptr, and beside it a function-local table
 * of front-end callbacks that survives Destroy. A scene request stores its target in pendingScreen
 * and starts the screen fade to cover. The application later takes the name with
 * TakePendingScreen, which empties it. GoToScene settles the keep-music flag before the fade
 * starts, so the fade is given the new value.
 */
#include "hog/hxCHOGCore.h"

#include <memory>

#include "core/hxCoreRegistry.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxSettingsText.h"

namespace {
std::unique_ptr<hxCHOGCore>& Instance() {
    static std::unique_ptr<hxCHOGCore> instance;
    return instance;
}

// Without a window manager or screen fade nothing fades, but the request already stored in
// pendingScreen still stands.
void FadeToCover(bool keepMusic) {
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCHOGScreenFade* fade = windows != nullptr ? windows->GetScreenFade() : nullptr)
        fade->FadeToCover(keepMusic);
}
} // namespace

hxCHOGCore::hxCHOGCore() {
    LoadSettingsFile(appSettings, kAppSettingsFile);
}

namespace {
hxCHOGCore::FrontEndScreens& InstalledScreens() {
    static hxCHOGCore::FrontEndScreens screens;
    return screens;
}
} // namespace

void hxCHOGCore::InstallFrontEndScreens(const FrontEndScreens& screens) {
    InstalledScreens() = screens;
}

hxCWindow* hxCHOGCore::OpenPauseMenu() {
    // An uninstalled callback gives a null window instead of a call through a null pointer.
    return InstalledScreens().openPauseMenu != nullptr ? InstalledScreens().openPauseMenu() : nullptr;
}

bool hxCHOGCore::PlayFullScreenMovie(const std::string& path) {
    return InstalledScreens().playFullScreenMovie != nullptr && InstalledScreens().playFullScreenMovie(path);
}

const char* hxCHOGCore::GetPauseMenuWindowName() {
    return InstalledScreens().pauseMenuWindow;
}

hxCHOGCore& hxCHOGCore::Get() {
    std::unique_ptr<hxCHOGCore>& instance = Instance();
    // The first call builds the core, whose constructor reads the application settings; later
    // calls return the same object until Destroy.
    if (!instance)
        instance.reset(new hxCHOGCore());
    return *instance;
}

void hxCHOGCore::Destroy() {
    Instance().reset();
}

std::string hxCHOGCore::TakePendingScreen() {
    // The name is copied before clearing, so a second take in a row returns an empty string.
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
    // The flag held since the last scene change is the fallback when the scene has no parameter
    // file.
    keepMusic =
        DecideKeepMusic(sceneName, audio != nullptr ? audio->GetMusicName() : std::string(), keepMusic);
    FadeToCover(keepMusic);
}

bool hxCHOGCore::DecideKeepMusic(const std::string& sceneName, const std::string& playingTrack,
                                 bool current) {
    // Example: "Forest-ACT2" gives "Forest". A name with no dash is used whole, since substr up to
    // npos takes the rest. A name starting with a dash gives an empty file name and keeps the
    // current flag.
    const std::string file = sceneName.substr(0, sceneName.find('-'));
    if (file.empty() || !FileExists(file, false))
        return current;
    hxCAttributeSet parameters;
    LoadSettingsFile(parameters, file);
    const std::string music = parameters.GetString("music");
    // A parameter file without a "music" value always clears the flag.
    return !music.empty() && music == playingTrack;
}
