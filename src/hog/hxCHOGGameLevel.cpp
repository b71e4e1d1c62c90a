/*
 * Plays one scene as a full-screen window. Load builds it in order: scene name and act, then files
 * and parameters, the optional GUI and the entity manager. Next comes either a saved state from
 * the player's settings or a fresh setup, and finally the intro movie or the music. Each Update
 * runs movies, entities, flying found items and the completion check, then the view. Key handlers
 * only set zoom and pan rates that the next Update uses and clears, and the scene's state returns
 * to the player's settings under the scene path when the level is destroyed.
 */
#include "hog/hxCHOGGameLevel.h"

#include <cstdio>

#include "app/hxCCursorManager.h"
#include "app/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCEntityManager.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSceneLoader.h"
#include "entity/hxCSpriteComponent.h"
#include "frontend/hxCHOGMoviePanel.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCAskedItems.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollecting.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCore.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCMovieRegistry.h"
#include "platform/hxIPlatform.h"
#include "platform/hxISprite.h"
#include "profile/hxCProfileManager.h"

namespace {
const char* const kMovieKey = "movie";
// A movie value containing ".swf" counts as no movie, for both the intro and the outro.
const char* const kFlashMarker = ".swf";
const char* const kGuiParameter = "GUI";
// The hit test's alpha threshold for clicks in the scene.
constexpr int kClickMode = 0;
} // namespace

hxCHOGGameLevel::hxCHOGGameLevel(hxCDataFile& playerSettings)
    : hxCWindow(false), playerSettings(playerSettings) {
    name = kWindowName;
    hxIPlatform* platform = hxGetPlatform();
    width = platform->GetScreenWidth();
    height = platform->GetScreenHeight();
    // The window is screen-sized with its position at the screen centre; for example, 1024 by 768
    // gives x 512 and y 384.
    x = width / 2;
    y = height / 2;
}

hxCHOGGameLevel::~hxCHOGGameLevel() {
    // Only a level whose Load ran to the end saves its state. When the level is left, the scene it
    // goes to becomes the player's "currentLocation".
    if (loaded)
        SaveState();
    if (entityManager && entityManager->IsLeaving())
        playerSettings.SetValue("currentLocation", hxCHOGCore::Get().GetPendingScreen());
    // Flying items point at entities, so they are cleared before the entity manager.
    flyingItems.clear();
    entityManager.reset();
    gui.reset();
}

// Tries "movie", "movie2", "movie3" and so on; the first empty or ".swf" value ends the search
// with no movie. A value without a dash plays in any act. Otherwise a dash is appended and
// "-ACT<n>-" is sought from the first dash on. With "intro-ACT1-ACT3", act 3 finds "-ACT3-" and
// returns "intro", while act 2 moves on to the next key.
std::string hxCHOGGameLevel::ChooseIntroMovie(const hxCAttributeSet& table, int act) {
    const std::string actMarker = "-ACT" + std::to_string(act) + "-";
    for (int number = 1;; ++number) {
        const std::string key = number == 1 ? std::string(kMovieKey) : kMovieKey + std::to_string(number);
        const std::string value = table.GetString(key);
        if (value.empty() || value.find(kFlashMarker) != std::string::npos)
            return std::string();
        const size_t dash = value.find('-');
        if (dash == std::string::npos)
            return value;
        if ((value + "-").find(actMarker, dash) != std::string::npos)
            return value.substr(0, dash);
    }
}

// Example: "scenes/Forest.txt" gives "Forest"; with no slash or no dot, that part is kept whole.
std::string hxCHOGGameLevel::SceneNameFromPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// Built from the scene path, parameters and act that Load sets first, so it must run after them.
std::unique_ptr<hxCEntityManager> hxCHOGGameLevel::CreateEntityManager(hxCCursorManager* cursors) {
    return std::make_unique<hxCEntityManager>(scenePath, parameters, static_cast<uint32_t>(actNumber));
}

void hxCHOGGameLevel::Load(const std::string& requested, hxCCursorManager* cursorManager) {
    cursors = cursorManager;
    // 1-2: scene name and act, then the scene's files
    std::string sceneName;
    uint32_t act = 1;
    hxCSceneFiles::SplitSceneName(requested, sceneName, act);
    actNumber = static_cast<int>(act);
    hxCSceneFiles files(sceneName);
    scenePath = files.GetParameterFile();
    // 3-5: texture pages, list font, parameters
    files.LoadTexturePages();
    listFont = hxGetFontCache()->GetFont(kListFont, kListFontSize);
    files.LoadParameters(parameters);
    // A missing parameter file is only reported, and loading goes on.
    if (!FileExists(scenePath, false))
        std::printf("Scene %s: no parameter file %s; every parameter takes its default\n", requested.c_str(),
                    scenePath.c_str());
    // 6: the in-game GUI
    const std::string guiLayout = parameters.GetString(kGuiParameter);
    // Without a "GUI" parameter no GUI exists, and later steps fall back, such as the default
    // asked-item capacity.
    if (!guiLayout.empty()) {
        gui = std::make_unique<hxCGUI>(guiLayout, listFont, hxCHOGCore::Get().GetAppSettings());
        gui->GetFindList().SetSceneName(SceneNameFromPath(scenePath));
        OnGUICreated(actNumber);
    }
    // 7-8: the entity manager; the screen fade goes back on top of the level
    entityManager = CreateEntityManager(cursors);
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCHOGScreenFade* fade = windows->GetScreenFade())
            if (hxCWindow* root = fade->GetParent())
                root->AddChild(root->DetachChild(fade).release());
    // 9: restore check
    const std::string saved = playerSettings.GetValue(scenePath);
    if (!saved.empty()) {
        hxCSaveText text(saved);
        entityManager->Load(text);
        restored = true;
    }
    // 10: sounds of the previous scene stop (a kept music track plays on)
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->StopSounds(hxCHOGCore::Get().keepMusic);
    // 11: the layers
    hxCSceneLoader::LoadLayers(files.ReadLayerList(), files.GetSplitFolder(), *entityManager, restored);
    // 13: fresh start or restored
    if (restored) {
        // A restored level only runs each component's post-load step. The fresh branch instead
        // reads the next-level table, initialises components from the parameters, attaches act
        // triggers group by group and picks the asked items.
        FncComponentPostLoad postLoad;
        entityManager->ForEachEntityComponent(postLoad);
    } else {
        entityManager->ReadNextLevelTable();
        FncComponentInitLua initLua(parameters);
        entityManager->ForEachEntityComponent(initLua);
        for (const hxCSceneGroup& group : entityManager->GetGroups())
            for (const auto& entity : group.entities)
                hxCActTriggerComponent::AttachActTriggerFromParameters(*entity, parameters, group.id);
        hxCCollecting::ChooseAskedItems(*entityManager,
                                        gui ? gui->GetCapacity() : hxCAskedItems::kDefaultCapacity);
    }
    // 14: show the current group
    EnterGroup();
    // 17-18: the intro movie, which holds the music back until it ends, or the scene's music and ambience at
    // once; then its incidental sounds
    const std::string intro = restored ? std::string() : ChooseIntroMovie(parameters, actNumber);
    if (intro.empty()) {
        StartMusic();
    } else {
        hxCHOGMoviePanel::PlayFullScreenMovie(intro);
        // Update starts the music once no exclusive movie is left.
        musicWaitsForMovie = true;
    }
    incidentalSounds = MakeIncidentalSounds(parameters);
    // 21: the screen fade clears
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCHOGScreenFade* fade = windows->GetScreenFade())
            fade->FadeToClear();
    // 23: the player's progress so far goes to disk
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->SaveAll(true);
    // Set only here, at the end, so the destructor never saves a half-loaded scene.
    loaded = true;
    std::printf("Level: %s act %d %s\n", scenePath.c_str(), actNumber, restored ? "restored" : "started");
    OnLevelLoaded(requested, cursors);
}

void hxCHOGGameLevel::StartMusic() {
    hxCAudioManagerRT* audio = hxGetAudioManager();
    if (audio == nullptr)
        return;
    // An empty music or ambience parameter leaves that sound off.
    const std::string music = parameters.GetString(kMusicParameter);
    if (!music.empty())
        audio->PlayMusic(music);
    const std::string ambient = parameters.GetString(kAmbientParameter);
    if (!ambient.empty())
        audio->PlaySound(ambient, true, true, hxIAudioManager::kGroupEffects);
}

std::unique_ptr<hxCIncidentalSFXGroup>
hxCHOGGameLevel::MakeIncidentalSounds(const hxCAttributeSet& parameters) {
    std::vector<std::string> sounds;
    // Collects the numbered keys in order and stops at the first gap; with entries 1, 2 and 4,
    // only 1 and 2 are used.
    for (int number = 1;; ++number) {
        const std::string key =
            number == 1 ? std::string(kIncidentalParameter) : kIncidentalParameter + std::to_string(number);
        const std::string sound = parameters.GetString(key);
        if (sound.empty())
            break;
        sounds.push_back(sound);
    }
    if (sounds.empty())
        return nullptr;
    auto secondsOr15 = [&parameters](const std::string& key) {
        const int32_t seconds = parameters.GetInt(key, 0);
        // A missing or zero value takes kDefaultIncidentalDelaySeconds.
        return seconds == 0 ? kDefaultIncidentalDelaySeconds : seconds;
    };
    const int minimumDelay = secondsOr15(std::string(kIncidentalParameter) + "minDelay");
    const int delayRange = secondsOr15(std::string(kIncidentalParameter) + "delayRange");
    return std::make_unique<hxCIncidentalSFXGroup>(sounds, minimumDelay, delayRange);
}

// Shows the current group. The view resets to the group's first entity with a sprite, and found
// items and items inactive in this act are hidden. The find list is rebuilt when there is a GUI.
void hxCHOGGameLevel::EnterGroup() {
    entityManager->EnterCurrentScene();
    if (hxCSceneGroup* group = entityManager->GetCurrentGroup()) {
        // The view starts as the whole of the group's first picture.
        for (const auto& entity : group->entities) {
            auto* picture = entity->GetComponent<hxCSpriteComponent>();
            if (picture != nullptr && picture->GetSprite()) {
                const hxSPoint centre = picture->GetPosition();
                view.Reset(picture->GetSprite()->GetWidth(), picture->GetSprite()->GetHeight(), centre.x,
                           centre.y);
                break;
            }
        }
        for (const auto& entity : group->entities) {
            auto* collectable = entity->GetComponent<hxCCollectableComponent>();
            auto* attributes = entity->GetComponent<hxCAttributeComponent>();
            // An item whose attributes set "remain" stays shown after it is collected.
            const bool found = collectable != nullptr && collectable->IsCollected() &&
                               (attributes == nullptr || !attributes->GetBool("remain"));
            if (found || !hxCActTriggerComponent::IsActiveForAct(*entity, actNumber))
                entityManager->SetEntityShown(*entity, false, true);
        }
    }
    if (gui)
        hxCCollecting::BuildList(*entityManager, gui->GetFindList());
}

void hxCHOGGameLevel::SaveState() {
    if (!entityManager)
        return;
    hxCSaveText text;
    entityManager->Save(text);
    playerSettings.SetValue(scenePath, text.GetText());
    std::printf("Level: %s state saved (%zu bytes)\n", scenePath.c_str(), text.GetText().size());
}

bool hxCHOGGameLevel::PlayOutroMovie() {
    const std::string outro = parameters.GetString(kOutroMovieParameter);
    if (outro.empty() || outro.find(kFlashMarker) != std::string::npos)
        return false;
    hxCHOGMoviePanel::PlayFullScreenMovie(outro);
    return true;
}

void hxCHOGGameLevel::Update(int elapsedMs) {
    // Negative elapsed time is clamped to 0 for the unsigned updates; movies, incidental sounds
    // and the view still get the raw value.
    const uint32_t elapsed = elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0;
    // A cut scene in the movie panel holds the scene, and the music waits for its end.
    hxCMovieRegistry* movies = hxGetMovieRegistry();
    if (!paused && movies != nullptr)
        movies->UpdateMovies(elapsedMs);
    const bool moviePlaying = movies != nullptr && movies->GetExclusive() != nullptr;
    // Runs once after the intro ends, because the flag is cleared here. The effects volume is
    // restored unless everything is muted, and the music starts.
    if (!moviePlaying && musicWaitsForMovie) {
        musicWaitsForMovie = false;
        if (hxCAudioManagerRT* audio = hxGetAudioManager(); audio != nullptr && !hxGetCore().muteAll)
            audio->SetGroupVolume(hxGuiGetEffectsVolume(), hxIAudioManager::kGroupEffects);
        StartMusic();
    }
    // While paused or during a movie the scene does not advance, but the view below still updates.
    if (!paused && !moviePlaying && entityManager) {
        entityManager->Update(elapsed);
        if (incidentalSounds)
            incidentalSounds->Update(elapsedMs);
        // The index moves on only when an item is kept; after an erase, the next item has shifted
        // into the same index.
        for (size_t index = 0; index < flyingItems.size();) {
            if (flyingItems[index].Advance(elapsed, viewZoom)) {
                ++index;
            } else {
                // A finished flight takes the item's sprite out of the scene.
                if (auto* sprite = flyingItems[index].GetEntity()->GetComponent<hxCSpriteComponent>())
                    sprite->RemoveFromScene();
                flyingItems.erase(flyingItems.begin() + static_cast<long>(index));
            }
        }
        CheckCompletion();
        if (cursors != nullptr) {
            cursors->DecayClicks();
            cursors->UpdateScreenCrack();
            cursors->ShakeCursor();
        }
    }
    UpdateView(elapsedMs);
    // Rates are cleared after each use, so one key press moves the view for one update only.
    zoomRate = 0.0f;
    panRateX = 0.0f;
    panRateY = 0.0f;
    hxCWindow::Update(elapsedMs);
    OnLevelUpdate(elapsedMs);
}

void hxCHOGGameLevel::UpdateView(int elapsedMs) {
    if (!entityManager)
        return;
    hxIPlatform* platform = hxGetPlatform();
    view.Update(elapsedMs, zoomRate, panRateX, panRateY, platform->GetScreenWidth(),
                platform->GetScreenHeight());
    view.Apply(platform->GetScreenWidth());
    // Sprites are repositioned only when the scale or offset changed since the last frame.
    if (view.GetScale() == viewZoom && view.GetOffsetX() == viewOffsetX && view.GetOffsetY() == viewOffsetY)
        return;
    viewZoom = view.GetScale();
    viewOffsetX = view.GetOffsetX();
    viewOffsetY = view.GetOffsetY();
    for (const hxCSceneGroup& group : entityManager->GetGroups()) {
        for (const auto& entity : group.entities) {
            auto* picture = entity->GetComponent<hxCSpriteComponent>();
            if (picture == nullptr || !picture->GetSprite())
                continue;
            const hxSPoint scenePoint = picture->GetPosition();
            picture->GetSprite()->SetScale(viewZoom);
            // Scene to screen is position times scale plus offset; at scale 2 with offset (-100,
            // 0), a sprite at (300, 200) goes to (500, 400).
            picture->GetSprite()->SetPosition({static_cast<int>(scenePoint.x * viewZoom + viewOffsetX),
                                               static_cast<int>(scenePoint.y * viewZoom + viewOffsetY)});
        }
    }
}

void hxCHOGGameLevel::CheckCompletion() {
    // No check runs while found items are still flying or once a next scene has been asked for.
    if (!flyingItems.empty() || nextSceneRequested)
        return;
    hxCSceneGroup* group = entityManager->GetCurrentGroup();
    if (group != nullptr && !hxCCollecting::IsGroupDone(*group, actNumber))
        return;
    // Every item of the act is found: the outro movie plays over a covered scene, then the act advances (the
    // round-end windows join here once they exist).
    if (!outroOffered) {
        // The outro is offered once per finished act. When it plays, the scene is covered and
        // later updates wait below until it ends.
        outroOffered = true;
        if (PlayOutroMovie()) {
            if (hxCWindowManager* windows = hxGetWindowManager())
                if (hxCHOGScreenFade* fade = windows->GetScreenFade())
                    fade->SetCovered();
            return;
        }
    }
    // The act does not advance while any movie is still in play.
    if (hxCMovieRegistry* movies = hxGetMovieRegistry(); movies != nullptr && movies->HasMovieInPlay())
        return;
    outroOffered = false;
    entityManager->AdvanceAct();
    actNumber = static_cast<int>(entityManager->GetActNumber());
    std::printf("Level: %s act %d finished\n", scenePath.c_str(), actNumber - 1);
    // Leaving goes through GoToScene with the next level, and the flag stops further completion
    // checks in this level.
    if (entityManager->IsLeaving()) {
        nextSceneRequested = true;
        hxCHOGCore::Get().GoToScene(entityManager->GetNextLevel());
        return;
    }
    hxCCollecting::ReevaluateActs(*entityManager, gui ? &gui->GetFindList() : nullptr);
    EnterGroup();
    // The group was taken before the act advanced; if it is missing or already done in the new
    // act, completion checks stop.
    if (group == nullptr || hxCCollecting::IsGroupDone(*group, actNumber))
        nextSceneRequested = true; // nothing more to do in this scene and nowhere to go
}

bool hxCHOGGameLevel::OnMouseDown(const hxSPoint& point) {
    // Every press is taken here; items are collected on release.
    return true;
}

bool hxCHOGGameLevel::OnMouseMove(const hxSPoint& point) {
    // The cursor reflects what lies under the pointer only while the level is not paused.
    if (cursors != nullptr && entityManager && !paused)
        cursors->ShowEntityCursor(entityManager->GetEntityUnderPoint(point, kClickMode, nullptr), gui.get());
    return OnLevelMouseMove(point);
}

bool hxCHOGGameLevel::OnMouseUp(const hxSPoint& point) {
    if (!entityManager || paused)
        return true;
    hxIEntity* entity = entityManager->GetEntityUnderPoint(point, kClickMode, nullptr);
    // A click on nothing counts as a missed click for the cursor manager.
    if (entity == nullptr) {
        if (cursors != nullptr)
            cursors->RegisterMissedClick();
        return true;
    }
    auto* collectable = entity->GetComponent<hxCCollectableComponent>();
    // Clicking an item that is already collected does nothing.
    if (collectable != nullptr && collectable->IsCollected())
        return true;
    if (hxCCollecting::TryCollect(*entity, gui ? &gui->GetFindList() : nullptr)) {
        auto* attributes = entity->GetComponent<hxCAttributeComponent>();
        std::printf("Level: found %s\n", attributes != nullptr ? attributes->GetString("name").c_str() : "?");
        StartFlyingItem(*entity);
    }
    return true;
}

void hxCHOGGameLevel::StartFlyingItem(hxIEntity& entity) {
    // Only items with a collection-list component fly; others are collected without a flight.
    if (entity.GetComponent<hxCCollectionListComponent>() == nullptr)
        return;
    auto* sprite = entity.GetComponent<hxCSpriteComponent>();
    if (sprite != nullptr)
        sprite->AddToScene(); // seen fading
    flyingItems.emplace_back(&entity, sprite != nullptr ? sprite->GetSprite() : nullptr);
}

bool hxCHOGGameLevel::OnKeyDown(int key) {
    switch (key) {
    case 'H':
        zoomRate = -1.0f;
        return true;
    case 'Y':
        zoomRate = 1.0f;
        return true;
    case 'J':
        panRateX = -1.0f;
        return true;
    case 'L':
        panRateX = 1.0f;
        return true;
    case 'I':
        panRateY = -1.0f;
        return true;
    case 'K':
        panRateY = 1.0f;
        return true;
    default:
        return false;
    }
}
