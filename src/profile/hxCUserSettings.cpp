/*
 * Keeps the current player's settings in step with its player file. LoadFromFile reads the fields
 * once, and each change is written back key by key through StoreValue and StoreInt, which do
 * nothing while no file is attached. The presentation values live in one process-wide object, so
 * loading a player overwrites them for the whole game, and StorePresentationSettings copies them
 * back. A new or unreadable file runs InitNewProfile, which keeps the current presentation values,
 * sets casual mode and calls ResetProgress for a fresh game. Nothing here writes the file to disk.
 */
#include "profile/hxCUserSettings.h"

#include <algorithm>
#include <cstdlib>

#include "core/hxCoreRegistry.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxIPlatform.h"

namespace keys = hxUserSettingsKeys;

namespace {
constexpr char kJournalEntrySeparator = ',';
constexpr char kJournalTaskSeparator = ' ';
constexpr const char* kSceneStateMarkers[] = {".lua", ".txt"}; // scene-state keys contain the scene's path

// Splits text at each separator; a trailing separator gives no empty last piece.
std::vector<std::string> SplitPieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t position = 0;
    while (position < text.size()) {
        size_t next = text.find(separator, position);
        if (next == std::string::npos)
            next = text.size();
        pieces.push_back(text.substr(position, next - position));
        position = next + 1;
    }
    return pieces;
}
} // namespace

hxSPresentationSettings& hxGetPresentationSettings() {
    // A function-local static, so it is built with the header's defaults on first use, before any
    // player is loaded.
    static hxSPresentationSettings settings;
    return settings;
}

hxCUserSettings::hxCUserSettings(const std::string& playerFileName) {
    OpenPlayerFile(playerFileName);
}

hxCUserSettings::~hxCUserSettings() = default;

void hxCUserSettings::OpenPlayerFile(const std::string& playerFileName) {
    // An empty name leaves any file already attached in place.
    if (playerFileName.empty())
        return;
    playerFile = std::make_unique<hxCDataFile>(playerFileName);
    // Any status other than loaded, such as a missing or damaged file, starts a new profile in
    // this file instead.
    if (playerFile->GetLoadStatus() == hxCDataFile::kLoaded)
        LoadFromFile();
    else
        InitNewProfile();
}

void hxCUserSettings::StoreValue(const std::string& key, const std::string& value) {
    if (playerFile)
        playerFile->SetValue(key, value);
}

void hxCUserSettings::StoreInt(const std::string& key, int value) {
    if (playerFile)
        playerFile->SetInt(key, value);
}

void hxCUserSettings::LoadFromFile() {
    if (!playerFile)
        return;
    const hxCDataFile& file = *playerFile;
    hxSPresentationSettings& presentation = hxGetPresentationSettings();
    // The stored int keeps only its low 16 bits here.
    playerId = static_cast<uint16_t>(file.GetInt(keys::kPlayerId));
    presentation.sfxVolume = file.GetInt(keys::kSfxVolume);
    presentation.musicVolume = file.GetInt(keys::kMusicVolume);
    presentation.fullScreen = file.GetInt(keys::kFullScreen) != 0;
    presentation.wideScreen = file.GetInt(keys::kWideScreen) != 0;
    // Mute all is kept in the core registry, not in the presentation settings.
    hxGetCore().muteAll = file.GetInt(keys::kMuteAll) != 0;
    presentation.customCursor = file.GetInt(keys::kCustomCursor) != 0;
    casualMode = file.GetInt(keys::kCasualMode) != 0;
    currentLocation = file.GetValue(keys::kCurrentLocation);
    // With no scene change yet, the previous scene starts equal to the saved one.
    previousLocation = currentLocation;
    tutorialsSeen = file.GetValue(keys::kTutorialsSeen);
    // Only exactly 1 counts as skipped, unlike the flags above, which take any non-zero value.
    tutorialSkipped = file.GetInt(keys::kTutorialSkipped) == 1;
    journalPage = file.GetInt(keys::kJournalPage);
    lastGui = file.GetValue(keys::kLastGui);
    // Loading keeps duplicates; a piece that is no number counts as entry 0.
    journalEntries.clear();
    // strtol reads leading digits, so "7x" gives 7.
    for (const std::string& piece : SplitPieces(file.GetValue(keys::kJournalEntries), kJournalEntrySeparator))
        journalEntries.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    // Tasks are separated by spaces, so a task name containing a space is read back as two tasks.
    journalTasks = SplitPieces(file.GetValue(keys::kJournalTasks), kJournalTaskSeparator);
}

void hxCUserSettings::StorePresentationSettings() {
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    StoreInt(keys::kMusicVolume, presentation.musicVolume);
    StoreInt(keys::kSfxVolume, presentation.sfxVolume);
    StoreInt(keys::kFullScreen, presentation.fullScreen ? 1 : 0);
    StoreInt(keys::kWideScreen, presentation.wideScreen ? 1 : 0);
    StoreInt(keys::kMuteAll, hxGetCore().muteAll ? 1 : 0);
    StoreInt(keys::kCustomCursor, presentation.customCursor ? 1 : 0);
}

void hxCUserSettings::InitNewProfile() {
    playerId = 0;
    // The 0 written here is replaced by ResetProgress's random id a few lines on.
    StoreInt(keys::kPlayerId, 0);
    // A new player takes the presentation settings in use now rather than the defaults.
    StorePresentationSettings();
    casualMode = true;
    StoreInt(keys::kCasualMode, 1);
    tutorialSkipped = false;
    StoreInt(keys::kTutorialSkipped, 0);
    // When reached from the base constructor, ResetProgress's ResetTitleValues call runs only the
    // base's empty version.
    ResetProgress();
}

void hxCUserSettings::ResetProgress() {
    StoreValue(keys::kMap, "");
    // Without a file, only the in-memory fields below are reset.
    if (playerFile) {
        for (const char* marker : kSceneStateMarkers)
            playerFile->RemoveMatching(marker);
        playerFile->SetAllMatching(keys::kInventoryData, "");
        playerFile->SetAllMatching(keys::kPendingInventoryData, "");
    }
    tutorialsSeen.clear();
    StoreValue(keys::kTutorialsSeen, tutorialsSeen);
    journalPage = 0;
    StoreInt(keys::kJournalPage, journalPage);
    // This leaves entry 0 in the journal with "0," stored, not an empty list.
    ClearJournalEntries();
    ClearJournalTasks();
    StoreValue(keys::kScore, "");
    lastGui.clear();
    StoreValue(keys::kLastGui, lastGui);
    // The scene being left becomes the previous one before the current one is cleared; an empty
    // current scene means no game in progress.
    previousLocation = currentLocation;
    currentLocation.clear();
    StoreValue(keys::kCurrentLocation, currentLocation);
    // RandomNext is masked to 0..65535 to fit the 16-bit id.
    playerId = static_cast<uint16_t>(RandomNext() & 0xFFFFu);
    StoreInt(keys::kPlayerId, playerId);
    ResetTitleValues();
}

float hxCUserSettings::GetEffectsVolume() {
    // Example: sfxVolume 750 gives 0.75.
    return hxGetCore().muteAll ? 0.0f : hxGetPresentationSettings().sfxVolume / 1000.0f;
}

void hxCUserSettings::RestoreEffectsVolume() {
    if (hxGetCore().muteAll)
        return;
    // With no audio manager, nothing happens.
    if (hxCAudioManagerRT* audio = hxGetAudioManager())
        audio->SetGroupVolume(GetEffectsVolume(), hxIAudioManager::kGroupEffects);
}

void hxCUserSettings::ApplyVolumes() {
    const hxSPresentationSettings& presentation = hxGetPresentationSettings();
    const bool muted = hxGetCore().muteAll;
    const float effectsVolume = GetEffectsVolume();
    // Same rule as the effects volume: 0 when muted, else the 0..1000 setting scaled to 0..1.
    const float musicVolume = muted ? 0.0f : presentation.musicVolume / 1000.0f;
    if (hxCAudioManagerRT* audio = hxGetAudioManager()) {
        audio->SetGroupVolume(effectsVolume, hxIAudioManager::kGroupEffects);
        audio->SetGroupVolume(musicVolume, hxIAudioManager::kGroupMusic);
    }
}

void hxCUserSettings::AddVisitedLocation(const std::string& location) {
    if (!playerFile)
        return;
    const std::string visited = playerFile->GetValue(keys::kMap);
    // The map value is the visited names joined with no separator; a location already found
    // anywhere in it, even inside another name, is not appended again.
    if (visited.find(location) == std::string::npos)
        playerFile->SetValue(keys::kMap, visited + location);
}

std::string hxCUserSettings::GetInvData(const std::string& suffix) const {
    // Inventory keys are "invData" followed by the suffix; with no player the value is empty.
    return playerFile ? playerFile->GetValue(keys::kInventoryData + suffix) : std::string();
}

void hxCUserSettings::SetInvData(const std::string& suffix, const std::string& value) {
    StoreValue(keys::kInventoryData + suffix, value);
}

std::string hxCUserSettings::GetPendingInvData(const std::string& suffix) const {
    return playerFile ? playerFile->GetValue(keys::kPendingInventoryData + suffix) : std::string();
}

void hxCUserSettings::SetPendingInvData(const std::string& suffix, const std::string& value) {
    StoreValue(keys::kPendingInventoryData + suffix, value);
}

std::string hxCUserSettings::GetScore() const {
    return playerFile ? playerFile->GetValue(keys::kScore) : std::string();
}

void hxCUserSettings::AddJournalEntry(int id) {
    // Duplicates are ignored here, unlike loading, which keeps them.
    if (std::find(journalEntries.begin(), journalEntries.end(), id) != journalEntries.end())
        return;
    journalEntries.push_back(id);
    std::string text;
    // The whole list is rewritten each time, with a comma after every id: {0, 5} is stored as
    // "0,5,", which SplitPieces reads back without an empty last piece.
    for (int entry : journalEntries)
        text += std::to_string(entry) + kJournalEntrySeparator;
    StoreValue(keys::kJournalEntries, text);
}

void hxCUserSettings::ClearJournalEntries() {
    journalEntries.clear();
    AddJournalEntry(0);
}

void hxCUserSettings::AddJournalTask(const std::string& name) {
    if (HasJournalTask(name))
        return;
    journalTasks.push_back(name);
    std::string text;
    // Same full rewrite as the journal entries, with a space after every task.
    for (const std::string& task : journalTasks)
        text += task + kJournalTaskSeparator;
    StoreValue(keys::kJournalTasks, text);
}

bool hxCUserSettings::HasJournalTask(const std::string& name) const {
    return std::find(journalTasks.begin(), journalTasks.end(), name) != journalTasks.end();
}

void hxCUserSettings::ClearJournalTasks() {
    journalTasks.clear();
    // Unlike ClearJournalEntries, no entry is kept.
    StoreValue(keys::kJournalTasks, "");
}
