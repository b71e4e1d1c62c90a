#pragma once
// The players and their save files. Owns the global values file ("globalValues.dat": the player list, the
// last player, the high scores) and the current player's settings; creates, selects and deletes players;
// writes changed files as jobs while the screen fade shows the saving message; and detects damaged saves.
//
// Damaged saves are never destroyed: after the player has been told ("savecorrupt"), every file of the
// user folder is moved into a dated backup folder inside it ("backup-YYYYMMDD-HHMMSS/") and the game starts
// afresh. While damage is pending nothing is written or deleted, so the damaged files reach the backup
// unchanged. Two players naming the same file, and a player file that no player names (it would be
// inherited by the next new player), count as damage too. A backup that cannot move every file keeps the
// damage pending and tells the player ("savebackupfailed"); closing that message tries again.
//
// A save that cannot be written keeps its changes: the file stays dirty, a player switched away from keeps
// its settings object until they are written, and every later save tries again. The player is told once
// ("savefailed") until a save succeeds again; at shutdown the failure is told the same way.
// A player file name read from the global values file is used only when it has the form the game writes
// ("user" and two lower-case hexadecimal digits); any other name counts as a damaged file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "profile/hxCDataFile.h"
#include "profile/hxCUserSettings.h"

class hxCProfileManager {
  public:
    // the data contract
    static constexpr const char* kGlobalValuesName = "globalValues";
    static constexpr const char* kProfileNameKey = "profile%d";   // display name of player d
    static constexpr const char* kProfileFileKey = "profileFn%d"; // file of player d, without ".dat"
    static constexpr const char* kLastProfileKey = "lastProfile"; // index of the current player, -1 none
    static constexpr const char* kPlayerFileFormat = "user%02x";
    static constexpr const char* kSaveCorruptTextKey = "savecorrupt";
    static constexpr const char* kBackupFailedTextKey = "savebackupfailed";
    static constexpr const char* kSaveFailedTextKey = "savefailed";
    static constexpr const char* kMapLocation = "scenes/map/map.lua"; // a save never resumes here
    static constexpr const char* kBackupFolderPrefix = "backup-";

    // Makes the settings object for a player file name (empty: no player). The application installs one
    // that makes its title's settings; the default makes plain hxCUserSettings.
    using UserSettingsFactory =
        std::function<std::unique_ptr<hxCUserSettings>(const std::string& playerFileName)>;

    // How the front end tells the player about damaged saves (the info box over the main menu).
    struct SaveCorruptNotice {
        std::function<void(const std::string& textKey)>
            show;                        // opens the message with the key's localised text
        std::function<bool()> isShowing; // the message is still open
    };

    // Start-up: loads the global values file, checks every player file and selects the last player.
    explicit hxCProfileManager(UserSettingsFactory factory = {});
    // Writes the changed files directly, unless damaged saves are pending.
    virtual ~hxCProfileManager();

    // the player list
    int GetProfileCount() const;
    std::string GetProfileName(int index) const;
    std::string GetProfileFile(int index) const;
    // Some player's name is the same name (SameName): two players must never look alike.
    bool ProfileNameExists(const std::string& name) const;
    // A typed name as it is kept: without blanks (spaces, tabs) at either end.
    static std::string TrimName(const std::string& name);
    // The same name to a player's eye: equal once trimmed, ignoring the case of ASCII letters and of the
    // accented Latin letters written in UTF-8 ("Élodie" and "élodie").
    static bool SameName(const std::string& a, const std::string& b);
    // The lowest "user%02x" that no player's file uses.
    std::string FindFreeFileName() const;
    // The index of the current player, -1 for none.
    int GetLastProfile() const;
    // The file of the current player, empty for none (or when its name is not one the game writes).
    std::string GetLastProfileFile() const;
    // True only for the names the game writes: "user" and two lower-case hexadecimal digits.
    static bool IsValidPlayerFileName(const std::string& name);

    // players
    // False (and nothing started) when the trimmed name is empty or another player has the same name;
    // otherwise starts the create job for the trimmed name.
    bool CreateProfile(const std::string& name, bool casual);
    // Saves the current player, then attaches player index's file. remember: it becomes "lastProfile";
    // applyAudio: its volumes are applied.
    void SelectProfile(int index, bool applyAudio, bool remember);
    void DeleteCurrentProfile();
    // The current player has a game to continue.
    bool HasGameInProgress() const;

    // saving
    // Starts the save job when something changed (and, with askPlatform, when the platform allows saving).
    void SaveAll(bool askPlatform);
    // Writes what changed at once, during play, without the saving message (a checkpoint: a round credited,
    // an act changed); the same atomic writes as the save job. Nothing when the platform does not allow
    // saving or no player is current.
    void SaveCheckpoint();
    // Starts the save job unconditionally (pause and options menus); returns its job id.
    int StartSaveJob();

    // damaged saves
    // Called by the main menu every update; true while the damaged-save message is being handled.
    bool CheckSaveCorrupt();
    bool IsSaveCorrupt() const { return saveCorrupt; }
    void SetSaveCorruptNotice(SaveCorruptNotice notice) { corruptNotice = std::move(notice); }
    // The folder (in the user folder) the last backup moved the damaged saves into; empty when none.
    const std::string& GetLastBackupFolder() const { return lastBackupFolder; }

    // How the player is told that progress could not be saved (the text key's localised text); without one
    // the failure is only printed.
    void SetSaveFailedNotice(std::function<void(const std::string& textKey)> notice) {
        saveFailedNotice = std::move(notice);
    }
    // Players switched away from whose changes are still waiting to be written.
    size_t GetUnsavedPlayerCount() const { return unsavedPlayers.size(); }

    // How the player sees that a save job is running (the saving message over the screen); without one
    // saving shows nothing.
    void SetSaveStartedNotice(std::function<void(int jobId)> notice) {
        saveStartedNotice = std::move(notice);
    }

    // front-end hook: the create job has finished (the new-player menu closes and shows the main menu)
    void SetProfileCreatedHandler(std::function<void()> handler) { onProfileCreated = std::move(handler); }

    // the files and the settings
    hxCDataFile& GetGlobalValues() { return *globalValues; }
    hxCUserSettings* GetUserSettings() const { return userSettings.get(); }
    // Replaces the settings object (the application's CreateUserSettings).
    void SetUserSettings(std::unique_ptr<hxCUserSettings> settings);
    void SetUserSettingsFactory(UserSettingsFactory factory);

  private:
    // the jobs (argument: the profile manager)
    static void CreateJob(void* manager);
    static void DeleteJob(void* manager);
    static void SaveJob(void* manager);
    static void WipeJob(void* manager);
    // Starts a job through the thread manager (inline when there is none) and hands it to the screen fade.
    int StartJob(void (*job)(void*));

    void RunStartUp();
    // Saves the current player (never resuming on the map screen), then replaces the settings with those of
    // player index; returns true when that file is damaged or its name is not one the game writes. With
    // repairBadName a bad name is replaced by a free one (a fresh start for that player).
    bool AttachProfile(int index, bool repairBadName);
    // Writes the current player's file (never resuming on the map screen); false when the write failed.
    // Writes nothing while damaged saves are pending or the start-up check runs.
    bool SaveCurrentPlayer();
    // Saves the current player before it is replaced; when that fails its settings are kept for a retry.
    void KeepCurrentPlayerUntilSaved();
    // The kept settings of that player file, or a new settings object for it.
    std::unique_ptr<hxCUserSettings> MakeSettings(const std::string& file);
    // Writes the global values file, the current player and the kept players; tells the player of a
    // failure once. Nothing is written while damage is pending.
    bool SaveEverything();
    void ReportSaveResult(bool saved);
    // True (with a diagnostic) when writes must wait for the damaged saves to be backed up.
    bool WritesHeld();
    // Damage that the files' contents do not show: a file shared by two players, a player file no player
    // names. Prints what it found.
    bool FindFileOwnershipDamage() const;
    // False when some file could not be moved (it stays in the user folder).
    bool MoveUserFilesToBackup();
    std::string ProfileKey(const char* format, int index) const;

    UserSettingsFactory settingsFactory;           // makes every settings object
    std::unique_ptr<hxCDataFile> globalValues;     // globalValues.dat
    std::unique_ptr<hxCUserSettings> userSettings; // always present; a player file only while one is current
    std::string fileToDelete;                      // the delete job's file, with ".dat"
    std::string pendingName;                       // the create job's player name
    bool pendingCasual = false;                    // the create job's difficulty
    bool saveCorrupt = false;                      // damaged saves found at start-up, not yet backed up
    bool corruptMessageShown = false;              // the player has been shown the message
    SaveCorruptNotice corruptNotice;               // the front end's message, or none
    std::function<void()> onProfileCreated;        // the front end's create-finished hook, or none
    std::string lastBackupFolder;                  // where the last backup went
    const char* corruptTextKey = kSaveCorruptTextKey; // the message the damage is told with
    bool checkingSaves = false;                       // the start-up check runs: nothing is written
    bool heldWritesReported = false;                  // the held writes have been printed once
    std::vector<std::unique_ptr<hxCUserSettings>> unsavedPlayers; // switched away from, not yet written
    bool saveFailureTold = false; // the player knows; cleared by the next good save
    std::function<void(const std::string& textKey)> saveFailedNotice; // tells the player, or none
    std::function<void(int jobId)> saveStartedNotice;                 // shows the saving message, or none
};
