#include "play/hxCHOGGameLevel.h"

#include <cstdio>

#include "core/hxCoreRegistry.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSceneFiles.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxICursorControl.h"
#include "gui/hxCHOGScreenFade.h"
#include "gui/hxCWindowManager.h"
#include "gui/hxGuiServices.h"
#include "gui/hxWindowSteps.h"
#include "hog/hxCActTriggerComponent.h"
#include "hog/hxCAskedItems.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCCollectionListComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCHOGCore.h"
#include "hog/hxCHOGEndOfRoundScoreWindow.h"
#include "hog/hxCMapMarks.h"
#include "hog/hxCParticleComponent.h"
#include "hog/hxCSubSceneComponent.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCFontCache.h"
#include "platform/hxCMovieRegistry.h"
#include "platform/hxCParticleSpriteRT.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"
#include "platform/hxISprite.h"
#include "play/hxCCollecting.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHOGConversationPanel.h"
#include "play/hxCHOGMiniGameGUI.h"
#include "play/hxCHeldItemController.h"
#include "play/hxCMiniGameController.h"
#include "play/hxCRoundEndSequence.h"
#include "play/hxCSceneLoader.h"
#include "play/hxCTutorialManager.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
const char* const kMovieKey = "movie";
const char* const kFlashMarker = ".swf";
const char* const kGuiParameter = "GUI";
} // namespace

hxCHOGGameLevel::hxCHOGGameLevel(hxCDataFile& playerSettings)
    : hxCWindow(false), playerSettings(playerSettings) {
    name = kWindowName;
    hxIPlatform* platform = hxGetPlatform();
    width = platform->GetScreenWidth();
    height = platform->GetScreenHeight();
    x = width / 2;
    y = height / 2;
}

hxCHOGGameLevel::~hxCHOGGameLevel() {
    incidentalSounds.reset();
    auto* sequence = entityManager != nullptr
                         ? dynamic_cast<hxCRoundEndSequence*>(entityManager->GetRoundEndSequence())
                         : nullptr;
    if (entityManager) {
        // A held item that cannot stay where it is goes back to the inventory.
        entityManager->GetHeldItems().ReturnHeldItem();
        // A round end left half-way has its score credited now, unless its score window did so; the rest of
        // it (the closing conversation, the hand-over, the outro movie, the act's end) is saved as owed and
        // comes back when the scene is continued. A round whose rest shows nothing ends at once instead.
        const int stateWhenLeft = entityManager->GetRoundEndState();
        if (stateWhenLeft != hxIRoundEndSequence::kIdleState && sequence != nullptr &&
            RoundEndOwesStory(hxCRoundEndSequence::OwedStateFor(stateWhenLeft)))
            sequence->OnLevelLeft(stateWhenLeft);
        else if (stateWhenLeft != hxIRoundEndSequence::kIdleState &&
                 stateWhenLeft != hxIRoundEndSequence::kFinishedState) {
            // At its last state the round has handed everything over already.
            const int groupId = entityManager->GetCurrentGroupId();
            entityManager->FinishRoundEndOnLeaving();
            if (sequence != nullptr)
                sequence->OnLevelLeft(stateWhenLeft);
            entityManager->GetHeldItems().HandOverAll(groupId);
        }
    }
    if (loaded)
        SaveState();
    // Credited above and saved as owed: the sequence's own teardown credits nothing again.
    if (sequence != nullptr)
        sequence->SetState(hxIRoundEndSequence::kIdleState);
    if (entityManager && entityManager->IsLeaving())
        RecordLocation(hxCHOGCore::Get().GetPendingScreen().empty() ? entityManager->GetNextLevel()
                                                                    : hxCHOGCore::Get().GetPendingScreen());
    debugParticle.reset();
    entityManager.reset();
    gui.reset();
}

void hxCHOGGameLevel::RecordLocation(const std::string& location) {
    playerSettings.SetValue("currentLocation", location);
    hxCProfileManager* profiles = hxGetProfileManager();
    if (hxCUserSettings* settings = profiles != nullptr ? profiles->GetUserSettings() : nullptr;
        settings != nullptr && settings->GetPlayerFile() == &playerSettings)
        settings->SetCurrentLocation(location);
}

namespace {

// The movie of an entry for act: the whole entry without "-", the part before the first "-" when the acts
// after it name act, else nothing (empty).
std::string MovieOfEntryForAct(const std::string& value, int act) {
    const size_t dash = value.find('-');
    if (dash == std::string::npos)
        return value;
    const std::string actMarker = "-ACT" + std::to_string(act) + "-";
    if ((value + "-").find(actMarker, dash) != std::string::npos)
        return value.substr(0, dash);
    return std::string();
}

} // namespace

std::string hxCHOGGameLevel::ChooseIntroMovie(const hxCAttributeSet& table, int act) {
    for (int number = 1;; ++number) {
        const std::string key = number == 1 ? std::string(kMovieKey) : kMovieKey + std::to_string(number);
        const std::string value = table.GetString(key);
        if (value.empty() || value.find(kFlashMarker) != std::string::npos)
            return std::string();
        const std::string movie = MovieOfEntryForAct(value, act);
        if (!movie.empty())
            return movie;
    }
}

std::string hxCHOGGameLevel::ChooseOutroMovie(const hxCAttributeSet& table, int act) {
    const std::string value = table.GetString(kOutroMovieParameter);
    if (value.empty() || value.find(kFlashMarker) != std::string::npos)
        return std::string();
    return MovieOfEntryForAct(value, act);
}

std::string hxCHOGGameLevel::SceneNameFromPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

std::unique_ptr<hxCEntityManager> hxCHOGGameLevel::CreateEntityManager(hxICursorControl* cursors) {
    return std::make_unique<hxCEntityManager>(scenePath, parameters, static_cast<uint32_t>(actNumber));
}

void hxCHOGGameLevel::Load(const std::string& requested, hxICursorControl* cursorManager) {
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
    if (!FileExists(scenePath, false))
        hxReport("Scene %s: no parameter file %s; every parameter takes its default\n", requested.c_str(),
                 scenePath.c_str());
    // 6: the in-game GUI
    const std::string guiLayout = parameters.GetString(kGuiParameter);
    if (!guiLayout.empty()) {
        gui = std::make_unique<hxCGUI>(guiLayout, listFont, hxCHOGCore::Get().GetAppSettings());
        gui->GetFindList().SetSceneName(SceneNameFromPath(scenePath));
        OnGUICreated(actNumber);
    }
    // 7-8: the entity manager; the screen fade goes back on top of the level
    entityManager = CreateEntityManager(cursors);
    if (cursors != nullptr)
        entityManager->SetCursorControl(cursors);
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCHOGScreenFade* fade = windows->GetScreenFade())
            if (hxCWindow* root = fade->GetParent())
                root->AddChild(root->DetachChild(fade).release());
    entityManager->SetGUI(gui.get());
    InstallRoundEndSequence();
    // 9: restore check: the inventory, then the scene's state
    entityManager->GetHeldItems().LoadInventoryText(playerSettings.GetValue(kInventoryKey));
    entityManager->GetHeldItems().LoadPendingText(playerSettings.GetValue(kPendingInventoryKey));
    const std::string saved = playerSettings.GetValue(scenePath);
    // 10: sounds of the previous scene stop (a kept music track plays on)
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->StopSounds(hxCHOGCore::Get().keepMusic);
    // 11: the layers, matched to the restored entities or created afresh
    restored = !saved.empty() && Restore(saved, files);
    if (!restored)
        hxCSceneLoader::LoadLayers(files.ReadLayerList(), files.GetSplitFolder(), *entityManager, false);
    // 12: the rotate pieces of the current group are linked
    entityManager->GetMiniGameController().LinkRotatePieces();
    // 13: fresh start or restored
    if (restored) {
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
    // 13: the mini-games of every group are set up (a fresh level's are scrambled)
    entityManager->GetMiniGameController().ReadOptions(parameters);
    entityManager->GetMiniGameController().SetUpAll(restored);
    // 14: the tutorial's steps; the close-up areas twinkle; show the current group
    entityManager->GetTutorial().SetUp(entityManager->GetGroupsForPlay());
    StartSubSceneTwinkles(*entityManager, hxGuiIsCasualMode());
    entityManager->EnterCurrentScene();
    // 15: the debug particle
    StartDebugParticle();
    // 17: the effects group back at the player's volume (a kept-music fade scaled it)
    hxCUserSettings::RestoreEffectsVolume();
    // 19: the mini-game bar's help text
    hxCHOGMiniGameGUI::ApplyHelpText(parameters);
    // 17-18: the intro movie, which holds the music back until it ends, or the scene's music and ambience at
    // once; then its incidental sounds. A restored scene plays only the story it still owes: an intro movie
    // left before its end, then the opening conversation or a conversation left half-way, and a round end.
    const hxCPendingStory owed = entityManager->GetPendingStory();
    const std::string intro =
        restored ? owed.Get(hxCPendingStory::kMovie) : ChooseIntroMovie(parameters, actNumber);
    if (intro.empty()) {
        StartMusic();
        const hxCPendingStory::Conversation left = owed.GetConversation();
        if (left.name.empty() ||
            !hxCHOGConversationPanel::ResumeConversation(left.name, left.character, left.message))
            hxCHOGConversationPanel::OfferOpeningConversation(*entityManager);
    } else {
        hxCHOGCore::PlayFullScreenMovie(intro);
        musicWaitsForMovie = true;
        introMovie = intro;
    }
    if (auto* sequence = dynamic_cast<hxCRoundEndSequence*>(entityManager->GetRoundEndSequence()))
        sequence->Resume(hxCSaveText::ParseInt(owed.Get(hxCPendingStory::kRoundEnd)));
    incidentalSounds = MakeIncidentalSounds(parameters);
    // 21: the screen fade clears
    if (hxCWindowManager* windows = hxGetWindowManager())
        if (hxCHOGScreenFade* fade = windows->GetScreenFade())
            fade->FadeToClear();
    // 22: the journal entry the scene unlocks
    UnlockJournalEntry();
    // 23: the player's progress so far goes to disk
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->SaveAll(true);
    loaded = true;
    hxReport("Level: %s act %u %s\n", scenePath.c_str(), entityManager->GetActNumber(),
             restored ? "restored" : "started");
    OnLevelLoaded(requested, cursors);
}

void hxCHOGGameLevel::StartSubSceneTwinkles(hxCEntityManager& manager, bool casualMode) {
    if (!casualMode)
        return;
    const int act = static_cast<int>(manager.GetActNumber());
    auto holdsFindList = [&manager, act](int32_t groupId) {
        for (const hxCSceneGroup& group : manager.GetGroups())
            if (group.id == groupId)
                for (const auto& entity : group.entities)
                    if (entity->GetComponent<hxCCollectionListComponent>() != nullptr &&
                        hxCActTriggerComponent::IsActiveForAct(*entity, act))
                        return true;
        return false;
    };
    for (const hxCSceneGroup& group : manager.GetGroups())
        for (const auto& entity : group.entities)
            if (auto* area = entity->GetComponent<hxCSubSceneComponent>())
                if (area->StartTwinkle(holdsFindList(area->GetNumber())))
                    // Showing is the entering of the area's group; until then the twinkle stays hidden.
                    if (auto* particles = entity->GetComponent<hxCParticleComponent>())
                        particles->RemoveFromScene();
}

void hxCHOGGameLevel::StartDebugParticle() {
    const std::string effect = parameters.GetString(kDebugParticleParameter);
    if (effect.empty())
        return;
    debugParticle = NewParticleSprite(effect);
    debugParticle->SetLayer(kDebugParticleLayer);
    debugParticle->SetPosition(
        {parameters.GetInt(kDebugParticleXParameter, 0), parameters.GetInt(kDebugParticleYParameter, 0)});
    debugParticle->AddToGuiScene();
}

void hxCHOGGameLevel::InstallRoundEndSequence() {
    hxCEntityManager& manager = *entityManager;
    auto sequence = std::make_unique<hxCRoundEndSequence>(manager, manager.GetMiniGameController());
    hxCRoundEndSequence::Neighbours& neighbours = sequence->GetNeighbours();
    // The level's teardown hands the inventory over itself. A round left before its score window credits its
    // score unseen (the sequence leaves a skipped one out).
    neighbours.offerClosingConversation = [&manager] {
        hxCHOGConversationPanel::OfferClosingConversation(manager);
    };
    neighbours.creditRoundScore = [] { hxCHOGEndOfRoundScoreWindow::CreditRoundScore(); };
    neighbours.roundCredited = [this] { SaveProgress(); };
    neighbours.hasFindListEntries = [this] { return gui && gui->GetFindList().GetEntryCount() > 0; };
    neighbours.playOutroMovie = [this] { return PlayOutroMovie(); };
    neighbours.isMoviePlaying = [] {
        hxCMovieRegistry* movies = hxGetMovieRegistry();
        return movies != nullptr && movies->HasMovieInPlay();
    };
    neighbours.handOverStep = [&manager] {
        return manager.GetHeldItems().HandOverStep(manager.GetCurrentGroupId());
    };
    manager.SetRoundEndSequence(std::move(sequence));
    manager.SetActChangedHandler([this] { SaveProgress(); });
}

void hxCHOGGameLevel::SaveProgress() {
    if (!loaded || !entityManager)
        return;
    SaveState();
    if (entityManager->IsLeaving() && !entityManager->GetNextLevel().empty())
        RecordLocation(entityManager->GetNextLevel());
    if (hxCProfileManager* profiles = hxGetProfileManager())
        profiles->SaveCheckpoint();
}

bool hxCHOGGameLevel::RoundEndOwesStory(int owedState) const {
    if (!entityManager || owedState == hxCRoundEndSequence::kIdle || owedState == hxCRoundEndSequence::kDone)
        return false;
    std::string open;
    int character = 0, message = 0;
    hxCHOGConversationPanel::FindOpenConversation(open, character, message);
    const bool conversation = owedState == 10
                                  ? hxCHOGConversationPanel::HasClosingConversation(*entityManager)
                                  : owedState == 11 && !open.empty();
    const bool handOver = owedState <= 12 && !entityManager->GetHeldItems().GetPending().empty();
    const bool outro = !ChooseOutroMovie(parameters, static_cast<int>(entityManager->GetActNumber())).empty();
    return conversation || handOver || outro;
}

void hxCHOGGameLevel::CollectPendingStory(hxCPendingStory& story) {
    if (!entityManager)
        return;
    story.Set(hxCPendingStory::kMovie, musicWaitsForMovie ? introMovie : std::string());
    hxCPendingStory::Conversation open;
    hxCHOGConversationPanel::FindOpenConversation(open.name, open.character, open.message);
    story.SetConversation(open);
    const int owedState = hxCRoundEndSequence::OwedStateFor(entityManager->GetRoundEndState());
    story.Set(hxCPendingStory::kRoundEnd, owedState != 0 ? std::to_string(owedState) : std::string());
}

void hxCHOGGameLevel::StartMusic() {
    hxCAudioManagerRT* audio = hxGetAudioManager();
    if (audio == nullptr)
        return;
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
        return seconds == 0 ? kDefaultIncidentalDelaySeconds : seconds;
    };
    const int minimumDelay = secondsOr15(std::string(kIncidentalParameter) + "minDelay");
    const int delayRange = secondsOr15(std::string(kIncidentalParameter) + "delayRange");
    return std::make_unique<hxCIncidentalSFXGroup>(sounds, minimumDelay, delayRange);
}

bool hxCHOGGameLevel::Restore(const std::string& saved, hxCSceneFiles& files) {
    hxCSaveText text(saved);
    entityManager->Load(text);
    const std::vector<hxSLayerRecord> layers = files.ReadLayerList();
    hxCSceneLoader::LoadLayers(layers, files.GetSplitFolder(), *entityManager, true);
    size_t matched = 0;
    for (const hxCSceneGroup& group : entityManager->GetGroups())
        for (const auto& entity : group.entities)
            if (auto* picture = entity->GetComponent<hxCSpriteComponent>())
                matched += picture->GetSprite() != nullptr ? 1 : 0;
    if (matched != 0 || layers.empty())
        return true;
    // A state that holds none of the scene's layers would blank the scene for good: start afresh.
    std::printf("%s: the saved state restores none of the scene's %zu layers; the scene starts afresh\n",
                scenePath.c_str(), layers.size());
    entityManager = CreateEntityManager(nullptr);
    entityManager->SetGUI(gui.get());
    entityManager->GetHeldItems().LoadInventoryText(playerSettings.GetValue(kInventoryKey));
    entityManager->GetHeldItems().LoadPendingText(playerSettings.GetValue(kPendingInventoryKey));
    return false;
}

void hxCHOGGameLevel::SaveState() {
    if (!entityManager)
        return;
    CollectPendingStory(entityManager->GetPendingStory());
    hxCSaveText text;
    entityManager->Save(text);
    playerSettings.SetValue(scenePath, text.GetText());
    const auto [inventoryText, pendingText] = entityManager->GetHeldItems().SaveTexts();
    playerSettings.SetValue(kInventoryKey, inventoryText);
    playerSettings.SetValue(kPendingInventoryKey, pendingText);
    // The map shows from this whether the place still holds work.
    if (scenePath != hxCEntityManager::kMapScript)
        hxCMapMarks::RecordWorkLeft(playerSettings, scenePath, !entityManager->IsEveryGroupDone());
    hxReport("Level: %s state saved (%zu bytes)\n", scenePath.c_str(), text.GetText().size());
}

void hxCHOGGameLevel::UnlockJournalEntry() {
    const int32_t entry = parameters.GetInt(kJournalUnlockParameter, -1);
    if (entry < 0)
        return;
    if (hxCProfileManager* profiles = hxGetProfileManager())
        if (hxCUserSettings* settings = profiles->GetUserSettings())
            settings->AddJournalEntry(entry);
}

bool hxCHOGGameLevel::PlayOutroMovie() {
    const int act = entityManager != nullptr ? static_cast<int>(entityManager->GetActNumber()) : 1;
    const std::string outro = ChooseOutroMovie(parameters, act);
    if (outro.empty())
        return false;
    hxCHOGCore::PlayFullScreenMovie(outro);
    return true;
}

bool hxCHOGGameLevel::HoldForOutroMovie() {
    if (!outroOffered) {
        outroOffered = true;
        if (PlayOutroMovie()) {
            if (hxCWindowManager* windows = hxGetWindowManager())
                if (hxCHOGScreenFade* fade = windows->GetScreenFade())
                    fade->SetCovered();
            return true;
        }
    }
    if (hxCMovieRegistry* movies = hxGetMovieRegistry(); movies != nullptr && movies->HasMovieInPlay())
        return true;
    outroOffered = false;
    return false;
}

void hxCHOGGameLevel::Update(int elapsedMs) {
    const uint32_t elapsed = elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0;
    // A cut scene in the movie panel holds the scene, and the music waits for its end.
    hxCMovieRegistry* movies = hxGetMovieRegistry();
    if (!paused && movies != nullptr)
        movies->UpdateMovies(elapsedMs);
    const bool moviePlaying = movies != nullptr && movies->GetExclusive() != nullptr;
    if (!moviePlaying && musicWaitsForMovie) {
        musicWaitsForMovie = false;
        if (hxCAudioManagerRT* audio = hxGetAudioManager(); audio != nullptr && !hxGetCore().muteAll)
            audio->SetGroupVolume(hxGuiGetEffectsVolume(), hxIAudioManager::kGroupEffects);
        StartMusic();
        if (entityManager)
            hxCHOGConversationPanel::OfferOpeningConversation(*entityManager);
    }
    if (!paused && !moviePlaying && entityManager) {
        entityManager->Update(elapsed);
        if (incidentalSounds)
            incidentalSounds->Update(elapsedMs);
    }
    hxCWindow::Update(elapsedMs);
    OnLevelUpdate(elapsedMs);
}

bool hxCHOGGameLevel::OnMouseDown(const hxSPoint& point) {
    if (entityManager && !paused)
        entityManager->OnMouseDown(point);
    return true;
}

bool hxCHOGGameLevel::OnMouseMove(const hxSPoint& point) {
    if (entityManager && !paused)
        entityManager->OnMouseMove(point);
    return OnLevelMouseMove(point);
}

bool hxCHOGGameLevel::OnMouseUp(const hxSPoint& point) {
    if (entityManager && !paused)
        entityManager->OnMouseUp(point);
    return true;
}

bool hxCHOGGameLevel::OnKeyDown(int key) {
    if (key == kEscapeKey)
        return TogglePauseMenu();
    // A pad's B leaves a close-up for the main picture, as its way back does.
    if (key == kBackKey) {
        if (!entityManager || paused || entityManager->GetCurrentGroupId() == 0)
            return false;
        entityManager->ChangeGroup(0);
        return true;
    }
    // key, zoom rate, horizontal and vertical pan rates
    struct ViewKey {
        int key;
        float zoom, panX, panY;
    };
    static const ViewKey kViewKeys[] = {{'H', -1.0f, 0.0f, 0.0f}, {'Y', 1.0f, 0.0f, 0.0f},
                                        {'J', 0.0f, -1.0f, 0.0f}, {'L', 0.0f, 1.0f, 0.0f},
                                        {'I', 0.0f, 0.0f, -1.0f}, {'K', 0.0f, 0.0f, 1.0f}};
    for (const ViewKey& viewKey : kViewKeys) {
        if (viewKey.key != key)
            continue;
        if (entityManager)
            entityManager->SetViewRates(viewKey.zoom, viewKey.panX, viewKey.panY);
        return true;
    }
    return false;
}

bool hxCHOGGameLevel::TogglePauseMenu() {
    if (hxCWindow* menu = hxFindWindowNamed(hxCHOGCore::GetPauseMenuWindowName())) {
        // Escape again resumes, unless a dialog (the options, the adverts) stands over the pause menu.
        if (menu->FindTopModal() == menu)
            hxCloseWindowNamed(hxCHOGCore::GetPauseMenuWindowName());
        return true;
    }
    // Another holding panel (a conversation, the quit confirmation) keeps the key.
    if (paused)
        return true;
    hxCHOGCore::OpenPauseMenu();
    return true;
}
