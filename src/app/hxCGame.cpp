#include "app/hxCGame.h"

#include "app/hxCoreRegistry.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxCTextureManager.h"
#include "platform/hxCThreadManager.h"
#include "platform/hxIPlatform.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"

void hxCGame::Draw() { hxGetPlatform()->OnFrameDrawn(); }

void hxCGame::StartSplashSequence() {}

void hxCGame::StartLevel() {
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    if (settings != nullptr) {
        settings->SetPreviousLocation(settings->GetCurrentLocation());
        settings->SetCurrentLocation(pendingScreen);
        if (settings->GetPlayerFile() != nullptr)
            settings->GetPlayerFile()->SetValue(hxUserSettingsKeys::kCurrentLocation, pendingScreen);
    }
    pendingScreen.clear();
}

void hxCGame::ProcessPendingScreen() {
    if (!pendingScreen.empty())
        return;
    pendingScreen = hxCHOGCore::Get().TakePendingScreen();
}

void hxCGame::CreateFactories() {}

void hxCGame::Initialise() {
    hxCCoreRegistry& core = hxGetCore();
    core.threadManager.Set(new hxCThreadManager());
    hxGetPlatform()->SeedRandom();
    CreateFactories();
    delete core.textureManager.Take();
    core.textureManager.Set(new hxCTextureManager());
    if (core.stringTable.Get() == nullptr)
        core.stringTable.Set(new hxCStringTableRT(hxGetPlatform()->GetEngineStringTable()));
    hxGetPlatform()->OnStringTableReady();
    hxGetPlatform()->OnStartup();
    splashStarted = hxGetPlatform()->ShowSplashAtStartup();
    if (splashStarted)
        StartSplashSequence();
    runningTime = 0;
}

void hxCGame::Update(uint32_t elapsedMs) {
    if (!splashStarted) {
        hxGetPlatform()->PollBeforeSplash();
        if (hxGetPlatform()->IsReadyForSplash()) {
            StartSplashSequence();
            splashStarted = true;
        }
    }
    runningTime += elapsedMs;
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->Update(static_cast<int>(elapsedMs));
    hxGetThreadManager()->UpdateJobs();
    ProcessPendingScreen();
    if (!pendingScreen.empty()) {
        if (hxCAudioManagerRT* audio = hxGetAudioManager())
            audio->StopSounds(hxCHOGCore::Get().keepMusic);
        StartLevel();
        return;
    }
    if (hxCHOGCore::Get().quit)
        return;
    hxGetPlatform()->OnFrame(nullptr);
}

void hxCGame::Teardown() {
    hxCCoreRegistry& core = hxGetCore();
    hxCHOGCore::Destroy();
    delete core.platform.Take();
    delete core.stringTable.Take();
    if (hxCFontCache* fonts = core.fontCache.Take()) {
        fonts->ReleaseFonts();
        delete fonts;
    }
    delete core.profileManager.Take();
    delete core.textureManager.Take();
    delete core.audioManager.Take();
    delete core.threadManager.Take();
}
