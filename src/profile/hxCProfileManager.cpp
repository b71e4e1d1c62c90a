/*
 * Owns the player list kept in the global values file (a name key and a file key per index, plus
 * the last-profile key), the current player's settings, and the handling of damaged saves.
 * Start-up loads the global values, checks file ownership and each player's file, then selects the
 * remembered player. Any damage sets saveCorrupt, which holds every write until CheckSaveCorrupt
 * starts WipeJob; that job moves the files into a backup folder and repeats start-up. Creating,
 * deleting and saving run as thread-manager jobs, or inline without one. A player whose file
 * failed to save waits in unsavedPlayers until a later SaveEverything writes it.
 */
#include "profile/hxCProfileManager.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "core/hxCoreRegistry.h"
#include "platform/hxCFileRT.h"
#include "platform/hxCThreadManager.h"
#include "platform/hxDiagnostics.h"
#include "platform/hxIPlatform.h"

namespace {
// The factory used whenever the constructor or SetUserSettingsFactory is given an empty one.
std::unique_ptr<hxCUserSettings> MakePlainSettings(const std::string& playerFileName) {
    return std::make_unique<hxCUserSettings>(playerFileName);
}

// Only spaces and tabs are trimmed from names.
constexpr const char* kNameBlanks = " \t";

// Lower case for comparing names: ASCII letters, and the Latin-1 capitals (U+00C0 to U+00DE without the
// multiplication sign), which UTF-8 writes as 0xC3 followed by 0x80 to 0x9E.
std::string FoldNameCase(std::string name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(name[i]);
        // ASCII capitals move to lower case by adding 0x20, for example 'A' (0x41) becomes 'a'
        // (0x61).
        if (byte >= 'A' && byte <= 'Z') {
            name[i] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xC3 && i + 1 < name.size()) {
            const unsigned char next = static_cast<unsigned char>(name[i + 1]);
            // 0x97 is skipped because it is the multiplication sign; for example "É" (C3 89)
            // becomes "é" (C3 A9).
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                name[i + 1] = static_cast<char>(next + 0x20);
            // The second byte of the pair is skipped whether or not it changed, so it is never
            // read as a new lead byte.
            ++i;
        }
    }
    return name;
}

// kMissing is not damage: a first run or a new player simply has no file yet.
bool IsDamaged(int loadStatus) {
    return loadStatus == hxCDataFile::kUnreadable || loadStatus == hxCDataFile::kChecksumMismatch;
}

// The job's saving window: the platform may hold back other work while save data is written.
class SaveIdleScope {
  public:
    // The flag is cleared on entry and set again on exit, including early returns from a job.
    SaveIdleScope() { hxGetPlatform()->SetSaveIdle(false); }
    ~SaveIdleScope() { hxGetPlatform()->SetSaveIdle(true); }
};
} // namespace

// Leftover temporary files of interrupted atomic writes are removed before start-up reads the
// folder.
hxCProfileManager::hxCProfileManager(UserSettingsFactory factory)
    : settingsFactory(factory ? std::move(factory) : UserSettingsFactory(&MakePlainSettings)) {
    RemoveUserWriteLeftovers(hxCDataFile::kExtension);
    RunStartUp();
}

hxCProfileManager::~hxCProfileManager() {
    // While damage is pending nothing is saved on exit, so the damaged files stay on the disk as
    // they are for the later backup.
    if (saveCorrupt) {
        hxReport("%s.dat: damaged saves are left as they are until the player has been told\n",
                 kGlobalValuesName);
        return;
    }
    SaveEverything();
}

// ---- the player list ----

std::string hxCProfileManager::ProfileKey(const char* format, int index) const {
    char key[32];
    std::snprintf(key, sizeof key, format, index);
    return key;
}

int hxCProfileManager::GetProfileCount() const {
    // Counts consecutive name keys from 0, so a gap ends the list: with keys 0, 1 and 3, the count
    // is 2.
    int count = 0;
    while (globalValues->HasKey(ProfileKey(kProfileNameKey, count)))
        ++count;
    return count;
}

std::string hxCProfileManager::GetProfileName(int index) const {
    return globalValues->GetValue(ProfileKey(kProfileNameKey, index));
}

std::string hxCProfileManager::GetProfileFile(int index) const {
    return globalValues->GetValue(ProfileKey(kProfileFileKey, index));
}

bool hxCProfileManager::ProfileNameExists(const std::string& name) const {
    const int count = GetProfileCount();
    for (int index = 0; index < count; ++index) {
        if (SameName(GetProfileName(index), name))
            return true;
    }
    return false;
}

std::string hxCProfileManager::TrimName(const std::string& name) {
    // An all-blank name becomes empty, which CreateProfile refuses.
    const size_t first = name.find_first_not_of(kNameBlanks);
    if (first == std::string::npos)
        return std::string();
    return name.substr(first, name.find_last_not_of(kNameBlanks) - first + 1);
}

bool hxCProfileManager::SameName(const std::string& a, const std::string& b) {
    return FoldNameCase(TrimName(a)) == FoldNameCase(TrimName(b));
}

std::string hxCProfileManager::FindFreeFileName() const {
    // Returns the first number whose name is neither a file on the disk (checked only below 0x100)
    // nor listed in any file key of the player list.
    for (unsigned number = 0;; ++number) {
        char candidate[16];
        std::snprintf(candidate, sizeof candidate, kPlayerFileFormat, number);
        // A file left behind under the name (a delete that failed) is never inherited by a new player.
        bool taken = number < 0x100 && FileExists(std::string(candidate) + hxCDataFile::kExtension, true);
        // Scans file keys up to the first missing index, matching the way GetProfileCount counts
        // players.
        for (int index = 0; !taken && globalValues->HasKey(ProfileKey(kProfileFileKey, index)); ++index)
            taken = GetProfileFile(index) == candidate;
        if (!taken)
            return candidate;
    }
}

int hxCProfileManager::GetLastProfile() const {
    // -1 means no current player, both when stored and when the key is missing.
    return globalValues->HasKey(kLastProfileKey) ? globalValues->GetInt(kLastProfileKey) : -1;
}

std::string hxCProfileManager::GetLastProfileFile() const {
    const int last = GetLastProfile();
    // An index outside the list or a file name the game does not write gives an empty string.
    if (last < 0 || last >= GetProfileCount())
        return std::string();
    const std::string file = GetProfileFile(last);
    return IsValidPlayerFileName(file) ? file : std::string();
}

bool hxCProfileManager::IsValidPlayerFileName(const std::string& name) {
    // Exactly "user" followed by two lower-case hex digits: "user0a" is valid, while "user0A" and
    // "user100" are not.
    auto isLowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return name.size() == 6 && name.compare(0, 4, "user") == 0 && isLowerHex(name[4]) && isLowerHex(name[5]);
}

// ---- start-up and selection ----

void hxCProfileManager::RunStartUp() {
    // Plain settings come first, so no player file is attached while the global values load.
    saveCorrupt = false;
    userSettings = settingsFactory("");
    globalValues = std::make_unique<hxCDataFile>(kGlobalValuesName);
    // With the global file damaged no player file is checked; last profile -1 keeps anyone from
    // being selected.
    if (IsDamaged(globalValues->GetLoadStatus())) {
        saveCorrupt = true;
        corruptMessageShown = false;
        globalValues->SetInt(kLastProfileKey, -1);
        return;
    }
    const int count = GetProfileCount();
    if (FindFileOwnershipDamage()) {
        saveCorrupt = true;
        corruptMessageShown = false;
    }
    // checkingSaves makes SaveCurrentPlayer write nothing and keeps save reports quiet while each
    // file is attached only to read its load status.
    checkingSaves = true;
    // The loop stops at the first damaged file or when ownership damage was already found.
    for (int index = 0; index < count && !saveCorrupt; ++index) {
        if (AttachProfile(index, false)) {
            saveCorrupt = true;
            corruptMessageShown = false;
        }
    }
    checkingSaves = false;
    // After damage the last checked file is detached, and no player is selected.
    if (saveCorrupt) {
        globalValues->SetInt(kLastProfileKey, -1);
        userSettings = settingsFactory("");
        return;
    }
    if (globalValues->HasKey(kLastProfileKey) && !saveCorrupt) {
        const int last = globalValues->GetInt(kLastProfileKey);
        // A remembered index inside the list is selected and stored again, and its volumes are
        // applied.
        if (last >= 0 && last < count) {
            SelectProfile(last, true, true);
            return;
        }
        // -1 is the stored "no player"; any other out-of-range index is reported and replaced by
        // -1.
        if (last != -1) {
            hxReport("%s.dat: the last player %d is not in the player list; no player is selected\n",
                     kGlobalValuesName, last);
            globalValues->SetInt(kLastProfileKey, -1);
        }
    } else {
        globalValues->SetInt(kLastProfileKey, -1);
    }
    // No current player: the files checked above are not left attached.
    userSettings = settingsFactory("");
}

// Two cases count as damage: two players listing the same file, or a game-named .dat file on the
// disk that no player lists. For example, players owning user00 and user01 with a user02.dat on
// the disk is damage.
bool hxCProfileManager::FindFileOwnershipDamage() const {
    bool damaged = false;
    const int count = GetProfileCount();
    std::map<std::string, int> owners;
    for (int index = 0; index < count; ++index) {
        const std::string file = GetProfileFile(index);
        // emplace keeps the first index for a file, so a duplicate fails and owner->second is the
        // earlier player.
        auto [owner, first] = owners.emplace(file, index);
        if (!first) {
            hxReport("%s.dat: players %d and %d share the save file %s%s; the saves count as damaged\n",
                     kGlobalValuesName, owner->second, index, file.c_str(), hxCDataFile::kExtension);
            damaged = true;
        }
    }
    for (const std::string& name : ListUserFiles()) {
        // The length test comes first in the condition below, so this offset is used only for
        // names longer than the extension.
        const size_t extension = name.size() - std::strlen(hxCDataFile::kExtension);
        if (name.size() <= std::strlen(hxCDataFile::kExtension) ||
            name.compare(extension, std::string::npos, hxCDataFile::kExtension) != 0)
            continue;
        const std::string stem = name.substr(0, extension);
        // Files not named the way the game writes are ignored.
        if (IsValidPlayerFileName(stem) && owners.count(stem) == 0) {
            hxReport("%s: no player owns this save file; the saves count as damaged\n", name.c_str());
            damaged = true;
        }
    }
    return damaged;
}

std::unique_ptr<hxCUserSettings> hxCProfileManager::MakeSettings(const std::string& file) {
    // A player kept after a failed save is reused when its file is attached again, so its
    // unwritten changes are not replaced by the older disk copy.
    for (auto it = unsavedPlayers.begin(); it != unsavedPlayers.end(); ++it) {
        const hxCDataFile* kept = (*it)->GetPlayerFile();
        if (kept != nullptr && kept->GetName() == file + hxCDataFile::kExtension) {
            std::unique_ptr<hxCUserSettings> settings = std::move(*it);
            unsavedPlayers.erase(it);
            return settings;
        }
    }
    return settingsFactory(file);
}

void hxCProfileManager::KeepCurrentPlayerUntilSaved() {
    if (!userSettings)
        return;
    // The current player is saved before being detached; on failure it moves into unsavedPlayers
    // and userSettings is left empty.
    const bool saved = SaveCurrentPlayer();
    if (!saved && userSettings->GetPlayerFile() != nullptr) {
        hxReport("%s: kept until it can be written\n", userSettings->GetPlayerFile()->GetName().c_str());
        unsavedPlayers.push_back(std::move(userSettings));
    }
    // Reports are quiet during the start-up check and while damage holds writes.
    if (!checkingSaves && !saveCorrupt)
        ReportSaveResult(saved);
}

// Returns true when the attached file is damaged, or, without repair, when the listed file name is
// not one the game writes.
bool hxCProfileManager::AttachProfile(int index, bool repairBadName) {
    KeepCurrentPlayerUntilSaved();
    userSettings.reset();
    std::string file = GetProfileFile(index);
    if (!IsValidPlayerFileName(file)) {
        if (!repairBadName) {
            hxReport("%s.dat: player %d's file name \"%s\" is not one the game writes; the saves count as "
                     "damaged\n",
                     kGlobalValuesName, index, file.c_str());
            userSettings = settingsFactory("");
            return true;
        }
        const std::string replacement = FindFreeFileName();
        hxReport("%s.dat: player %d's file name \"%s\" is not one the game writes; the player starts afresh "
                 "in %s%s\n",
                 kGlobalValuesName, index, file.c_str(), replacement.c_str(), hxCDataFile::kExtension);
        // The repair rewrites the player's file key, so later loads use the new name.
        globalValues->SetValue(ProfileKey(kProfileFileKey, index), replacement);
        file = replacement;
    }
    // MakeSettings may hand back a kept unsaved player instead of loading the file.
    userSettings = MakeSettings(file);
    const hxCDataFile* playerFile = userSettings->GetPlayerFile();
    // Settings without a player file count as undamaged.
    return playerFile && IsDamaged(playerFile->GetLoadStatus());
}

void hxCProfileManager::SelectProfile(int index, bool applyAudio, bool remember) {
    // An out-of-range index is reported, and the current player stays as it was.
    if (index < 0 || index >= GetProfileCount()) {
        hxReport("%s.dat: there is no player %d to select\n", kGlobalValuesName, index);
        return;
    }
    // A player file found damaged now silently starts afresh (its settings were initialised anew).
    AttachProfile(index, true);
    if (remember)
        globalValues->SetInt(kLastProfileKey, index);
    if (applyAudio)
        userSettings->ApplyVolumes();
}

// Returns true when there is nothing to write; the result is false only from a failed Save.
bool hxCProfileManager::SaveCurrentPlayer() {
    if (!userSettings)
        return true;
    hxCDataFile* playerFile = userSettings->GetPlayerFile();
    // The map location is never stored as the current one: the previous location replaces it, in
    // the file as well.
    if (userSettings->GetCurrentLocation() == kMapLocation) {
        userSettings->SetCurrentLocation(userSettings->GetPreviousLocation());
        if (playerFile)
            playerFile->SetValue(hxUserSettingsKeys::kCurrentLocation, userSettings->GetCurrentLocation());
    }
    // While checking or holding writes it reports success although nothing is written.
    if (playerFile == nullptr || checkingSaves || WritesHeld())
        return true;
    return playerFile->Save();
}

bool hxCProfileManager::WritesHeld() {
    if (!saveCorrupt)
        return false;
    // The hold is reported once per damage; WipeJob resets the flag after a complete backup.
    if (!heldWritesReported) {
        heldWritesReported = true;
        hxReport("%s.dat: nothing is written until the damaged saves are backed up\n", kGlobalValuesName);
    }
    return true;
}

// Writes the global values, then the current player, then each kept player. A kept player leaves
// the list once written, and any failure makes the result false.
bool hxCProfileManager::SaveEverything() {
    if (WritesHeld())
        return true;
    bool saved = !globalValues || globalValues->Save();
    // SaveCurrentPlayer is called first in the expression, so it runs even when the global save
    // failed.
    saved = SaveCurrentPlayer() && saved;
    for (auto it = unsavedPlayers.begin(); it != unsavedPlayers.end();) {
        if ((*it)->GetPlayerFile()->Save()) {
            it = unsavedPlayers.erase(it);
        } else {
            saved = false;
            ++it;
        }
    }
    ReportSaveResult(saved);
    return saved;
}

void hxCProfileManager::ReportSaveResult(bool saved) {
    if (saved) {
        // The failure notice is re-armed only when a save succeeds and nothing is left pending: no
        // kept players and clean global values.
        if (unsavedPlayers.empty() && !(globalValues && globalValues->IsDirty()))
            saveFailureTold = false;
        return;
    }
    // One notice per run of failures, however many saves fail.
    if (saveFailureTold)
        return;
    saveFailureTold = true;
    hxReport("%s: the player's progress could not be saved; every later save tries again\n",
             kSaveFailedTextKey);
    if (saveFailedNotice)
        saveFailedNotice(kSaveFailedTextKey);
}

bool hxCProfileManager::HasGameInProgress() const {
    return !userSettings->GetCurrentLocation().empty();
}

void hxCProfileManager::SetUserSettings(std::unique_ptr<hxCUserSettings> settings) {
    userSettings = settings ? std::move(settings) : settingsFactory("");
}

void hxCProfileManager::SetUserSettingsFactory(UserSettingsFactory factory) {
    settingsFactory = factory ? std::move(factory) : UserSettingsFactory(&MakePlainSettings);
}

// ---- jobs ----

int hxCProfileManager::StartJob(void (*job)(void*)) {
    // Without a thread manager the job runs now on this thread, -1 is returned and no saving
    // notice is shown.
    hxCThreadManager* threads = hxGetThreadManager();
    if (!threads) {
        job(this);
        return -1;
    }
    const int jobId = threads->StartJob(job, this, 0.0f);
    // The saving message stays up until the thread manager reports the job finished.
    if (saveStartedNotice)
        saveStartedNotice(jobId);
    return jobId;
}

bool hxCProfileManager::CreateProfile(const std::string& name, bool casual) {
    const std::string trimmed = TrimName(name);
    // Names compare case-insensitively and without outer blanks, so "Ann" and " ann" are
    // duplicates.
    if (trimmed.empty() || ProfileNameExists(trimmed))
        return false;
    // The job gets only the manager pointer, so the name and mode travel through these fields.
    pendingName = trimmed;
    pendingCasual = casual;
    StartJob(&CreateJob);
    return true;
}

void hxCProfileManager::CreateJob(void* argument) {
    auto& self = *static_cast<hxCProfileManager*>(argument);
    SaveIdleScope idle;
    // The new player is appended at index count.
    const int index = self.GetProfileCount();
    const std::string file = self.FindFreeFileName();
    self.globalValues->SetValue(self.ProfileKey(kProfileNameKey, index), self.pendingName);
    self.globalValues->SetValue(self.ProfileKey(kProfileFileKey, index), file);
    // The previous player is kept in unsavedPlayers if its save fails before it is detached.
    self.KeepCurrentPlayerUntilSaved();
    self.userSettings.reset();
    self.userSettings = self.settingsFactory(file);
    hxCDataFile* playerFile = self.userSettings->GetPlayerFile();
    self.userSettings->SetCasualMode(self.pendingCasual);
    playerFile->SetInt(hxUserSettingsKeys::kCasualMode, self.pendingCasual ? 1 : 0);
    self.globalValues->SetInt(kLastProfileKey, index);
    // The id keeps the low 16 bits of RandomNext.
    const auto playerId = static_cast<uint16_t>(RandomNext() & 0xFFFFu);
    self.userSettings->SetPlayerId(playerId);
    playerFile->SetInt(hxUserSettingsKeys::kPlayerId, playerId);
    self.SaveEverything();
    if (self.onProfileCreated)
        self.onProfileCreated();
}

// Shifts every later entry down one slot and removes the last keys. For example, with 3 players
// and current 1, entry 2 moves to 1, the keys of 2 are removed, and index 1 is selected; with
// current 2, index 1 is selected.
void hxCProfileManager::DeleteCurrentProfile() {
    const int current = GetLastProfile();
    const int count = GetProfileCount();
    const hxCDataFile* playerFile = userSettings->GetPlayerFile();
    if (current < 0 || current >= count || !playerFile) {
        hxReport("%s.dat: no current player to delete\n", kGlobalValuesName);
        return;
    }
    // The name is taken before the settings are replaced, so DeleteJob knows which file to remove.
    fileToDelete = playerFile->GetName();
    for (int index = current; index + 1 < count; ++index) {
        globalValues->SetValue(ProfileKey(kProfileNameKey, index), GetProfileName(index + 1));
        globalValues->SetValue(ProfileKey(kProfileFileKey, index), GetProfileFile(index + 1));
    }
    globalValues->RemoveKey(ProfileKey(kProfileNameKey, count - 1));
    globalValues->RemoveKey(ProfileKey(kProfileFileKey, count - 1));
    // The deleted player's settings are dropped here, so SelectProfile neither saves nor keeps
    // them.
    userSettings = settingsFactory("");
    const int left = count - 1;
    if (left > 0) {
        SelectProfile(current < left ? current : current - 1, false, true);
    } else {
        userSettings = settingsFactory("");
        globalValues->SetInt(kLastProfileKey, -1);
    }
    StartJob(&DeleteJob);
}

void hxCProfileManager::DeleteJob(void* argument) {
    auto& self = *static_cast<hxCProfileManager*>(argument);
    SaveIdleScope idle;
    if (self.WritesHeld())
        return;
    // A failed removal is only reported; FindFreeFileName still sees the file and does not reuse
    // its name.
    if (!DeleteUserFile(self.fileToDelete))
        hxReport("%s: the deleted player's file could not be removed\n", self.fileToDelete.c_str());
    self.SaveEverything();
}

void hxCProfileManager::SaveAll(bool askPlatform) {
    if (WritesHeld())
        return;
    // Nothing starts when writes are held, the platform refuses saving, or nothing is dirty or
    // waiting.
    if (askPlatform && !hxGetPlatform()->IsSaveAllowed())
        return;
    const hxCDataFile* playerFile = userSettings->GetPlayerFile();
    if (!globalValues->IsDirty() && !(playerFile && playerFile->IsDirty()) && unsavedPlayers.empty())
        return;
    StartSaveJob();
}

void hxCProfileManager::SaveCheckpoint() {
    // Unlike SaveAll, a checkpoint saves on the caller's thread and needs a current player file.
    if (WritesHeld() || !hxGetPlatform()->IsSaveAllowed() || userSettings->GetPlayerFile() == nullptr)
        return;
    SaveIdleScope idle;
    SaveEverything();
}

int hxCProfileManager::StartSaveJob() {
    return StartJob(&SaveJob);
}

void hxCProfileManager::SaveJob(void* argument) {
    auto& self = *static_cast<hxCProfileManager*>(argument);
    // Held writes are checked again when the job runs, after the moment it was started.
    if (self.WritesHeld())
        return;
    SaveIdleScope idle;
    self.SaveEverything();
}

// ---- damaged saves ----

bool hxCProfileManager::CheckSaveCorrupt() {
    // Returns true while the damage notice is to be shown or is showing. The first call shows it,
    // and the first call after it closes starts the backup and returns false. Without a notice UI
    // the damage is only reported, and the backup starts on that same first call.
    if (!saveCorrupt)
        return false;
    if (!corruptMessageShown) {
        corruptMessageShown = true;
        if (corruptNotice.show) {
            corruptNotice.show(corruptTextKey);
            return true;
        }
        hxReport("%s: the saved games are damaged; they are backed up and the game starts afresh\n",
                 corruptTextKey);
    } else if (corruptNotice.isShowing && corruptNotice.isShowing()) {
        return true;
    }
    // Cleared before the job runs: the start-up it repeats may find damage again.
    saveCorrupt = false;
    corruptMessageShown = false;
    StartJob(&WipeJob);
    return false;
}

void hxCProfileManager::WipeJob(void* argument) {
    auto& self = *static_cast<hxCProfileManager*>(argument);
    SaveIdleScope idle;
    // The in-memory files are dropped without saving, so the backup receives the disk copies as
    // they are.
    self.globalValues.reset();
    self.userSettings.reset();
    self.unsavedPlayers.clear(); // their files go into the backup as they are on the disk
    const bool movedAll = self.MoveUserFilesToBackup();
    // Start-up runs on what is left, which is an empty folder after a complete backup, so the game
    // starts afresh.
    self.RunStartUp();
    if (!movedAll) {
        // What stayed behind would be overwritten or inherited: the damage stays pending, the player is told
        // and closing the message tries again.
        self.saveCorrupt = true;
        self.corruptMessageShown = false;
        self.corruptTextKey = kBackupFailedTextKey;
        self.globalValues->SetInt(kLastProfileKey, -1);
        self.userSettings = self.settingsFactory("");
    } else {
        // After a complete backup, later damage uses the normal text and is reported again when
        // writes are held.
        self.corruptTextKey = kSaveCorruptTextKey;
        self.heldWritesReported = false;
    }
}

bool hxCProfileManager::MoveUserFilesToBackup() {
    const std::vector<std::string> files = ListUserFiles();
    // No files means nothing to back up and no folder.
    if (files.empty())
        return true;
    // A fresh folder: a second backup in the same second gets a numbered name.
    const std::string stamp = kBackupFolderPrefix + GetLocalTimeStamp();
    std::string folder = stamp;
    // Tries the stamp, then stamp-2, stamp-3 and so on, until no listed file already exists in the
    // folder.
    for (int attempt = 2;; ++attempt) {
        bool clash = false;
        for (const std::string& file : files)
            clash = clash || FileExists(folder + "/" + file, true);
        if (!clash)
            break;
        folder = stamp + "-" + std::to_string(attempt);
    }
    bool movedAll = true;
    for (const std::string& file : files) {
        std::string error;
        // A failed move is reported and the rest are still moved; any failure makes the result
        // false.
        if (!MoveUserFile(file, folder + "/" + file, error)) {
            hxReport("%s: could not be moved into the backup folder %s: %s\n", file.c_str(), folder.c_str(),
                     error.c_str());
            movedAll = false;
        }
    }
    // The folder is recorded even after a partial move.
    lastBackupFolder = folder;
    hxReport("%s: the damaged saves were moved into %s in the user folder\n", kSaveCorruptTextKey,
             folder.c_str());
    return movedAll;
}
