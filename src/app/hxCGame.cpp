/*
 * Runs the application's life. Initialise builds the core services in dependency order; Update
 * advances them each frame and carries out the return to the menu and scene changes; Draw paints
 * the GUI scene, then the development overlays, then the cursor; Teardown releases everything. A
 * level is made by CreateLevel and either handed to the root window or kept in level, with
 * currentLevel pointing at it either way; StartLevel, ReloadLevel and DeleteLevel keep the two in
 * step. Scene requests come from hxCHOGCore as a pending screen, which Update starts only once no
 * fade is running and the main menu window is gone. The pad pointer's input goes through
 * DispatchPointer to the cursor manager and the window manager.
 */
#include "app/hxCGame.h"
#include "platform/hxDiagnostics.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/hxCAutoPlayContext.h"
#include "app/hxCAutoPlayer.h"
#include "app/hxCCursorManager.h"
#include "app/hxCTestLogicFactory.h"
#include "app/hxCommandLine.h"
#include "app/hxMenuRegistration.h"
#include "app/hxPlatformEffects.h"
#include "core/hxCoreRegistry.h"
#include "engine/TDisplay.h"
#include "engine/TOptions.h"
#include "engine/TStringTable.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSpriteComponent.h"
#include "frontend/hxCFrontEnd.h"
#include "frontend/hxCHOGLanguageMenu.h"
#include "frontend/hxCHOGMainMenu.h"
#include "gui/hxCButton.h"
#include "gui/hxCHOGMenuFactory.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCKeyInputHandler.h"
#include "gui/hxCWindow.h"
#include "gui/hxCWindowElementFactory.h"
#include "gui/hxCWindowManager.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCCursorSwitch.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCMovieRegistry.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxCTextureManager.h"
#include "platform/hxCThreadManager.h"
#include "platform/hxIPlatform.h"
#include "platform/hxIPublisher.h"
#include "platform/hxIStringTable.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGComponentFactory.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCHighScoreTable.h"
#include "profile/hxCProfileManager.h"

namespace {
// While a window of this name exists, Update keeps a pending scene waiting.
const char* const kMainMenuWindow = "MainMenuWindow";
const char* const kScreenFadeLayout = "gui/layouts/misc/screenFade.txt";
// The generic button pictures most layouts use, kept for the whole run (preloaded in this order).
const char* const kGenericButtonImages[] = {"gui/graphics/buttons/generic/buttondown.png",
                                            "gui/graphics/buttons/generic/buttonup.png",
                                            "gui/graphics/buttons/generic/buttonrollover.png"};
// Screen requests that end a game and return to the front end.
const char* const kMainMenuRequest = "mainMenu";
// Any other pending screen is taken as a scene name and started as a level.
const char* const kHighScoreRequest = "highScoreScreen";

// Where scene states are kept: the current player's file, or the run's own store while no player is current.
hxCDataFile& PlayerSettingsStore() {
    // Falls back to the session store when there is no profile manager, no user settings or no
    // player file, so a level can be made and saved with no player chosen.
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    if (settings != nullptr && settings->GetPlayerFile() != nullptr)
        return *settings->GetPlayerFile();
    return hxCHOGCore::Get().GetSessionPlayerSettings();
}
} // namespace

hxCGame::~hxCGame() = default;

void hxCGame::Draw() {
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (windows->GetScene())
            windows->GetScene()->Draw();
    // The development views are drawn apart, over the finished scene.
    if (devTools)
        devTools->Draw();
    if (cursorManager)
        cursorManager->Draw();
    hxGetPlatform()->OnFrameDrawn();
}

void hxCGame::StartSplashSequence() {
    hxCFrontEnd::OpenModal(hxCFrontEnd::kSplashLayout, nullptr);
}

void hxCGame::StartLevel() {
    // Deleting first makes the old level save its state before the new one restores from the same
    // store.
    DeleteLevel();
    hxCHOGCore::Get();
    std::unique_ptr<hxCHOGGameLevel> created = CreateLevel(PlayerSettingsStore());
    // currentLevel is set before release, so it still points at the level afterwards. Without a
    // root window the game keeps ownership in level, and DeleteLevel checks that to know which way
    // to free it.
    currentLevel = created.get();
    if (hxCWindow* root = hxGetRootWindow())
        root->AddChild(created.release()); // the root window owns it from now on
    else
        level = std::move(created);
    hxCProfileManager* profiles = hxGetProfileManager();
    hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
    if (settings != nullptr) {
        // The current location becomes the previous one before it is overwritten with the new
        // screen.
        settings->SetPreviousLocation(settings->GetCurrentLocation());
        settings->SetCurrentLocation(pendingScreen);
    }
    // Also written straight into the store the level uses, which is the session store when no
    // player is current.
    PlayerSettingsStore().SetValue(hxUserSettingsKeys::kCurrentLocation, pendingScreen);
    currentLevel->Load(pendingScreen, cursorManager.get());
    // Cleared after Load, so that Update does not start the same scene again and
    // ProcessPendingScreen can take the next request.
    pendingScreen.clear();
}

std::unique_ptr<hxCHOGGameLevel> hxCGame::CreateLevel(hxCDataFile& playerSettings) {
    return std::make_unique<hxCHOGGameLevel>(playerSettings);
}

void hxCGame::DeleteLevel() {
    if (currentLevel == nullptr)
        return;
    hxCHOGGameLevel* leaving = currentLevel;
    // Cleared before the level is freed, so GetCurrentLevel returns null while the level is being
    // destroyed.
    currentLevel = nullptr;
    if (level)
        level.reset();
    else
        delete leaving; // unlinks itself from the root window
    if (hxCTextureManager* textures = hxGetTextureManager())
        textures->ClearLevelTextures();
}

namespace {
// The pictures a level shows where its layer list put them (not moved by play), in scene order.
std::vector<const hxIEntity*> PicturesInTheirPlaces(const hxCEntityManager& entities) {
    // A picture counts as unmoved only when both its x and its y equal its scene position.
    std::vector<const hxIEntity*> placed;
    for (const hxCSceneGroup& group : entities.GetGroups())
        for (const auto& entity : group.entities)
            if (const auto* picture = entity->GetComponent<hxCSpriteComponent>();
                picture != nullptr && picture->GetPosition().x == picture->GetScenePosition().x &&
                picture->GetPosition().y == picture->GetScenePosition().y)
                placed.push_back(entity.get());
    return placed;
}
} // namespace

bool hxCGame::ReloadLevel() {
    if (currentLevel == nullptr)
        return false;
    hxCEntityManager* entities = currentLevel->GetEntityManager();
    // A restore puts each picture where the save says; the pictures play has not moved go where the layer
    // list now says, so that an author sees a layer moved.
    std::vector<std::string> unmoved;
    // Names are kept rather than pointers, because these entities die with the old level.
    if (entities != nullptr)
        for (const hxIEntity* entity : PicturesInTheirPlaces(*entities))
            unmoved.push_back(hxCAutoPlayContext::NameOf(*entity));
    // Group and act are read before the level goes; with no entity manager, group 0 and act 1 are
    // assumed.
    const int32_t group = entities != nullptr ? entities->GetCurrentGroupId() : 0;
    const uint32_t act = entities != nullptr ? entities->GetActNumber() : 1;
    // The act is appended after kActSuffix, so act 2 loads the scene path, then kActSuffix, then
    // 2.
    const std::string scene = currentLevel->GetScenePath() + hxCSceneFiles::kActSuffix + std::to_string(act);
    // Leaving saves the scene's state into the player's settings; the new level restores it.
    DeleteLevel();
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->StopSounds(false);
    // The string table is read again, so edited texts show as well.
    RT50::GetStringTable().Reload();
    // Made and owned as in StartLevel, but the player's locations and pendingScreen are left
    // alone.
    std::unique_ptr<hxCHOGGameLevel> created = CreateLevel(PlayerSettingsStore());
    currentLevel = created.get();
    if (hxCWindow* root = hxGetRootWindow())
        root->AddChild(created.release());
    else
        level = std::move(created);
    currentLevel->Load(scene, cursorManager.get());
    // Each unmoved name is erased when it is matched, so when names repeat, no more entities are
    // moved than were recorded.
    if (entities = currentLevel->GetEntityManager(); entities != nullptr)
        for (hxCSceneGroup& shown : entities->GetGroupsForPlay())
            for (auto& entity : shown.entities) {
                auto* picture = entity->GetComponent<hxCSpriteComponent>();
                auto name = std::find(unmoved.begin(), unmoved.end(), hxCAutoPlayContext::NameOf(*entity));
                if (picture == nullptr || name == unmoved.end())
                    continue;
                unmoved.erase(name);
                picture->SetPosition(picture->GetScenePosition().x, picture->GetScenePosition().y);
            }
    // A close-up is reopened only if the new level still has a group with that id; otherwise, and
    // for group 0, the level stays in its loaded view.
    if (entities = currentLevel->GetEntityManager(); entities != nullptr && group != 0)
        for (const hxCSceneGroup& shown : entities->GetGroups())
            if (shown.id == group)
                entities->ChangeGroup(group);
    hxReport("Development: %s reloaded from its files\n", scene.c_str());
    return true;
}

void hxCGame::ProcessPendingScreen() {
    // Only one screen change is handled at a time; a newer request stays in the core until this
    // one has been started and cleared.
    if (!pendingScreen.empty())
        return;
    // An empty result matches neither request, so the function returns with pendingScreen still
    // empty.
    pendingScreen = hxCHOGCore::Get().TakePendingScreen();
    const bool toHighScores = pendingScreen == kHighScoreRequest;
    if (!toHighScores && pendingScreen != kMainMenuRequest)
        return; // a scene: started by the update once the screen is covered
    // The game is over: its score is offered to the table and the player's progress starts again.
    DeleteLevel();
    // Cleared so that Update does not try to start a level named after the request.
    pendingScreen.clear();
    if (hxCProfileManager* profiles = hxGetProfileManager()) {
        // The score is submitted before the progress is reset, so it is read from the finished
        // game; the progress is reset only when a player file exists.
        hxCHighScoreTable::Get().SubmitCurrentPlayer(*profiles, hxCHOGCore::Get().GetAppSettings());
        if (profiles->GetUserSettings()->GetPlayerFile() != nullptr)
            profiles->GetUserSettings()->ResetProgress();
    }
    hxCFrontEnd::OpenMainMenu();
    if (toHighScores) {
        // The high-score layout opens as a modal over the main menu that was just opened.
        hxCFrontEnd::OpenModal(hxCFrontEnd::kHighScoresLayout, nullptr);
        if (hxIPublisher* publisher = hxGetPublisher())
            publisher->OnHighScoreScreen();
    }
}

void hxCGame::CreateFactories() {
    hxCCoreRegistry& core = hxGetCore();
    // The entity factory's kind table refers to the registered component types, so components come first.
    auto* components = new hxCHOGComponentFactory();
    core.componentFactory.Set(components);
    components->RegisterAll();
    core.entityFactory.Set(new hxCHOGEntityFactory());
    // Framework registrations come before the title's own, for menus and for elements alike, and
    // each factory is set in the registry only once it is filled.
    hxCHOGMenuFactory* menus = NewMenuFactory();
    hxRegisterFrameworkMenus(*menus);
    menus->RegisterTitleMenus();
    core.menuFactory.Set(menus);
    hxCWindowElementFactory* elements = NewElementFactory();
    elements->RegisterFrameworkElements();
    elements->RegisterTitleElements();
    core.elementFactory.Set(elements);
}

hxCHOGMenuFactory* hxCGame::NewMenuFactory() {
    return new hxCHOGMenuFactory();
}

hxCWindowElementFactory* hxCGame::NewElementFactory() {
    return new hxCWindowElementFactory();
}

std::optional<uint32_t> hxCGame::ChooseReplaySeed(const std::optional<std::string>& seedOption,
                                                  bool fixedStep) {
    if (seedOption) {
        const std::string& text = *seedOption;
        char* end = nullptr;
        errno = 0;
        // Base 10, checked in full. "42" gives 42. "-1" is refused by the sign check, since
        // strtoull would wrap it. "12abc" is refused because the end is not the terminator, ""
        // because it is empty, and "4294967296" because it is above UINT32_MAX; errno catches
        // values too large even for unsigned long long.
        const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
        if (!text.empty() && text[0] != '-' && end != nullptr && *end == '\0' && errno == 0 &&
            value <= UINT32_MAX)
            return static_cast<uint32_t>(value);
        hxReport("options: --seed needs a whole number from 0 to %u, not \"%s\"; the clock seeds the "
                 "random generator\n",
                 UINT32_MAX, text.c_str());
        // A bad seed falls back to the clock even in fixed-step mode; kFixedStepSeed is used only
        // when no seed was given.
        return std::nullopt;
    }
    if (fixedStep)
        return kFixedStepSeed;
    return std::nullopt;
}

void hxCGame::SeedRandom() {
    // The platform always seeds first, so with no chosen seed its state stands; a chosen seed
    // overwrites it.
    hxGetPlatform()->SeedRandom();
    const std::optional<uint32_t> seed =
        ChooseReplaySeed(RT50::GetAppOption(kSeedOption), RT50::GetOptions().fixedStepMs > 0);
    if (seed)
        hxGetCore().randomState = *seed;
}

bool hxCGame::OpenLayoutFromOption() {
    const std::optional<std::string> path = RT50::GetAppOption(kLayoutOption);
    hxCWindowManager* windows = hxGetWindowManager();
    if (!path || windows == nullptr)
        return false;
    // The author wants to see the layout at once, not the covered screen of start-up.
    if (hxCHOGScreenFade* fade = windows->GetScreenFade())
        fade->SetClear();
    // Counts as shown only if the window manager actually opened the layout.
    return windows->OpenLayout(*path, true, hxGetRootWindow()) != nullptr;
}

void hxCGame::PreloadGuiImages() {
    if (hxCTextureManager* textures = hxGetTextureManager())
        for (const char* image : kGenericButtonImages)
            textures->PreloadTexture(image);
    // Called after the preloads, whether or not a texture manager exists.
    OnGuiPreloaded();
}

std::unique_ptr<hxCAutoPlayer> hxCGame::CreateAutoPlayer() {
    auto player = std::make_unique<hxCAutoPlayer>();
    player->AddFrameworkStrategies();
    return player;
}

void hxCGame::Initialise() {
    hxCCoreRegistry& core = hxGetCore();
    core.threadManager.Set(new hxCThreadManager());
    testLogic = hxCTestLogicFactory::SetUpTestLogic();
    if (RT50::GetAppOption(kAutoplayOption))
        testLogic = CreateAutoPlayer();
    core.keyInputHandler.Set(new hxCKeyInputHandler());
    // Seeded before the factories and everything else are made.
    SeedRandom();
    CreateFactories();
    hxInstallPlatformEffects();
    // Any texture manager registered earlier is deleted and replaced; a string table already
    // registered is kept.
    delete core.textureManager.Take();
    core.textureManager.Set(new hxCTextureManager());
    if (core.stringTable.Get() == nullptr)
        core.stringTable.Set(new hxCStringTableRT(hxGetPlatform()->GetEngineStringTable()));
    hxCHOGLanguageMenu::ApplyStoredLanguage();
    // The stored language is applied before the platform hears that the string table is ready.
    hxGetPlatform()->OnStringTableReady();
    guiScene = std::make_shared<hxCSceneRT>();
    hxSetGuiScene(guiScene.get());
    // The game and the window manager share the GUI scene; guiScene keeps it so that Teardown can
    // unset it after the window manager has gone.
    core.windowManager.Set(new hxCWindowManager(guiScene));
    if (hxCProfileManager* profiles = hxGetProfileManager())
        hxCHOGMainMenu::ConnectProfileManager(*profiles);
    hxGetPlatform()->OnStartup();
    PreloadGuiImages();
    delete core.movieRegistry.Take();
    core.movieRegistry.Set(new hxCMovieRegistry());
    if (hxCWindow* fade = hxGetWindowManager()->OpenLayout(kScreenFadeLayout, false, hxGetRootWindow()))
        fade->SetOverlay(true);
    // Authors and tests may skip the front end: "--layout FILE" shows one layout, "--scene NAME" starts a
    // scene once the screen fade covers the screen.
    const std::optional<std::string> scene = RT50::GetAppOption(kSceneOption);
    const bool layoutShown = !scene && OpenLayoutFromOption();
    // A scene given on the command line goes straight to GoToScene, a shown layout starts nothing,
    // and otherwise the splash starts now if the platform asks for it. In all other cases
    // splashStarted stays false and Update polls the platform until it is ready.
    splashStarted = scene.has_value() || layoutShown || hxGetPlatform()->ShowSplashAtStartup();
    if (scene)
        hxCHOGCore::Get().GoToScene(*scene);
    else if (splashStarted && !layoutShown)
        StartSplashSequence();
    runningTime = 0;
    // Every layout opened from now on clears the click penalty and shows the normal cursor first.
    cursorManager = std::make_unique<hxCCursorManager>();
    // The handler captures this and is cleared in Teardown before the cursor manager is released.
    hxCCursorSwitch::SetHandler([this](bool customCursor) {
        if (cursorManager)
            cursorManager->SetCustomCursor(customCursor);
    });
    ApplyCustomCursorSetting();
    // Made after the other key listeners that live as long: every text field and shortcut goes first.
    padPointer = std::make_unique<hxCPadPointer>(
        [](int kind, const hxSPoint& point) {
            DispatchPointer(kind, point);
            // The system pointer shows where the pad's pointer is (a window point of the logical screen).
            hxSPoint origin{0, 0};
            // The origin is where the logical screen's 0,0 lands after WindowToScreen, and it is
            // subtracted from the pad point. Only kind 4, the move kind in DispatchPointer, warps
            // the system pointer.
            hxGetPlatform()->WindowToScreen(origin);
            if (kind == 4)
                RT50::WarpPointer(point.x - origin.x, point.y - origin.y);
        },
        IsClickableAt, hxGetPlatform()->GetScreenWidth(), hxGetPlatform()->GetScreenHeight());
    if (RT50::GetAppOption(kDevOption))
        devTools = std::make_unique<hxCDevTools>();
    // Captures this; Teardown removes the hook before the cursor manager goes.
    hxGetWindowManager()->SetOpenLayoutHook([this] {
        if (cursorManager) {
            cursorManager->ResetClickTracking();
            cursorManager->GetCursor().SetKind(kCursorDefault, 0);
        }
    });
}

void hxCGame::ApplyCustomCursorSetting() {
    hxCCursorSwitch::SetCustomCursor(hxGetPresentationSettings().customCursor);
}

void hxCGame::Update(uint32_t elapsedMs) {
    // Test logic runs before anything else in the frame, so its input is seen by the same frame's
    // GUI update.
    if (testLogic)
        testLogic->Update(elapsedMs);
    if (!splashStarted) {
        hxGetPlatform()->PollBeforeSplash();
        if (hxGetPlatform()->IsReadyForSplash()) {
            StartSplashSequence();
            splashStarted = true;
        }
    }
    // runningTime is reset to 0 in Initialise and only grows here.
    runningTime += elapsedMs;
    hxCWindowManager* windows = hxGetWindowManager();
    if (hxCKeyInputHandler* keys = hxGetKeyInputHandler())
        keys->Dispatch();
    if (padPointer)
        padPointer->Update(static_cast<int>(elapsedMs));
    if (windows != nullptr)
        windows->UpdateGui(static_cast<int>(elapsedMs));
    if (cursorManager)
        cursorManager->Update(static_cast<int>(elapsedMs));
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->Update(static_cast<int>(elapsedMs));
    hxGetThreadManager()->UpdateJobs();
    // Read once, after the GUI update, and used by both the return to the menu and the scene
    // change below.
    const bool fading = windows != nullptr && windows->IsFadeInProgress();
    // 8: back to the main menu
    hxCHOGCore& core = hxCHOGCore::Get();
    // Waits for any fade to end; the flag stays set until then.
    if (core.returnToMenu && !fading) {
        core.returnToMenu = false;
        if (hxCAudioManagerRT* audio = hxGetAudioManager())
            audio->StopSounds(false);
        DeleteLevel();
        // Saves only when a profile has been used (GetLastProfile not negative).
        if (hxCProfileManager* profiles = hxGetProfileManager())
            if (profiles->GetLastProfile() >= 0)
                profiles->SaveAll(true);
        hxCFrontEnd::OpenMainMenu();
    }
    // 9-10: the scene change, once the fade covers the screen and the main menu is gone
    ProcessPendingScreen();
    if (!pendingScreen.empty() && !fading &&
        (windows == nullptr || windows->FindWindowNamed(kMainMenuWindow) == nullptr)) {
        if (hxCAudioManagerRT* audio = hxGetAudioManager())
            audio->StopSounds(core.keepMusic);
        // Level textures are cleared here even when no level is current; StartLevel's DeleteLevel
        // clears them only when a level exists.
        if (hxCTextureManager* textures = hxGetTextureManager())
            textures->ClearLevelTextures();
        StartLevel();
        if (cursorManager)
            cursorManager->ResetClickTracking();
        // Returning skips OnFrame for the frame in which a level starts; a quit skips it too.
        return;
    }
    if (core.quit)
        return;
    hxGetPlatform()->OnFrame(currentLevel);
}

namespace {
bool HasClickableButton(hxCWindow& window, const hxSPoint& point) {
    // Depth first, each window before its children; the first clickable button found ends the
    // search.
    if (auto* button = dynamic_cast<hxCButton*>(&window); button != nullptr && button->IsClickableAt(point))
        return true;
    for (const auto& child : window.GetChildren())
        if (HasClickableButton(*child, point))
            return true;
    return false;
}
} // namespace

// Kinds 1, 3 and 4 go to mouse down, mouse up and move; any other kind is ignored.
void hxCGame::DispatchPointer(int kind, const hxSPoint& point) {
    hxCWindowManager* windows = hxGetWindowManager();
    hxCCursorManager* cursors = hxGetGame() != nullptr ? hxGetGame()->GetCursorManager() : nullptr;
    switch (kind) {
    case 1:
        if (windows != nullptr)
            windows->OnMouseDown(point);
        break;
    case 3:
        if (windows != nullptr)
            windows->OnMouseUp(point);
        break;
    case 4:
        // The cursor follows the pointer even while the window manager drops the move.
        if (cursors != nullptr)
            cursors->OnPointerMoved(point);
        if (windows != nullptr)
            windows->OnMouseMove(point);
        break;
    default:
        break;
    }
}

bool hxCGame::IsClickableAt(const hxSPoint& point) {
    hxCWindowManager* windows = hxGetWindowManager();
    hxCWindow* input = windows != nullptr ? windows->GetInputWindow() : nullptr;
    if (input == nullptr || windows->GetRootWindow() == nullptr)
        return false;
    hxCHOGGameLevel* level = hxGetGame() != nullptr ? hxGetGame()->GetCurrentLevel() : nullptr;
    // The level counts as in front when input goes to the root window or to the level itself. Then
    // the whole root tree is searched for buttons, so buttons outside the level count too;
    // otherwise only the input window, such as a modal, is searched.
    const bool levelInFront = input == windows->GetRootWindow() || (level != nullptr && input == level);
    if (HasClickableButton(levelInFront ? *windows->GetRootWindow() : *input, point))
        return true;
    // Entities count only when the level is in front and not paused, using the same alpha
    // threshold as the layer view.
    if (!levelInFront || level == nullptr || level->IsPaused() || level->GetEntityManager() == nullptr)
        return false;
    return level->GetEntityManager()->GetEntityUnderPoint(point, hxCEntityManager::kPointerAlphaThreshold,
                                                          nullptr) != nullptr;
}

void hxCGame::DeleteContentServices() {
    hxCCoreRegistry& core = hxGetCore();
    // The core is destroyed first, before the services it may use.
    hxCHOGCore::Destroy();
    delete core.platform.Take();
    delete core.stringTable.Take();
    if (hxCFontCache* fonts = core.fontCache.Take()) {
        // Fonts are released before the cache itself is deleted.
        fonts->ReleaseFonts();
        delete fonts;
    }
    delete core.componentFactory.Take();
    delete core.entityFactory.Take();
    delete core.menuFactory.Take();
}

void hxCGame::Teardown() {
    hxCCoreRegistry& core = hxGetCore();
    // The pad pointer goes first, because its callback reaches the window manager and the cursor
    // manager.
    padPointer.reset();
    devTools.reset();
    // The level is deleted while the profile manager and the string table still exist, so it can
    // save its state.
    DeleteLevel();
    testLogic.reset();
    // The profile manager writes last, when the game's windows are gone: a failed write is told in a message
    // box of the window system.
    if (hxCProfileManager* profiles = hxGetProfileManager()) {
        hxIStringTable* strings = hxGetStringTable();
        const std::string title = strings != nullptr ? strings->GetString("windowtitle") : std::string();
        const std::string text = strings != nullptr
                                     ? strings->GetString(hxCProfileManager::kSaveFailedTextKey)
                                     : std::string(hxCProfileManager::kSaveFailedTextKey);
        // The title and the text are copied into the notice now, because DeleteContentServices
        // deletes the string table before the profile manager is deleted.
        profiles->SetSaveFailedNotice(
            [title, text](const std::string&) { RT50::ShowMessageBox(title, text); });
    }
    if (hxCWindowManager* windows = hxGetWindowManager())
        windows->SetOpenLayoutHook(nullptr);
    hxCCursorSwitch::SetHandler(nullptr);
    cursorManager.reset();
    hxRemovePlatformEffects();
    delete core.movieRegistry.Take();
    DeleteContentServices();
    delete core.windowManager.Take();
    delete core.keyInputHandler.Take();
    // The GUI scene is unset only after the window manager that shares it has been deleted.
    hxSetGuiScene(nullptr);
    guiScene.reset();
    delete core.profileManager.Take();
    delete core.textureManager.Take();
    delete core.audioManager.Take();
    delete core.threadManager.Take();
}
