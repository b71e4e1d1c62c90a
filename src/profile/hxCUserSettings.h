#pragma once
// The current player's settings: the presentation settings (process-wide, so that start-up, the options
// menu and the audio code can read them without a player) and the progress values of the player whose file
// is attached. Exactly one settings object exists, owned by the profile manager; it is replaced, never
// re-pointed, whenever the current player changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "profile/hxCDataFile.h"

// The presentation settings, initial values included; mute all lives in the core registry (slot 6).
struct hxSPresentationSettings {
    int sfxVolume = 750;      // sound-effects volume, 0..1000
    int musicVolume = 750;    // music volume, 0..1000
    bool fullScreen = true;   // full screen rather than a window
    bool wideScreen = true;   // 1366 wide rather than 4:3
    bool customCursor = true; // the game's own cursor
};
hxSPresentationSettings& hxGetPresentationSettings();

// player file keys written by the settings
namespace hxUserSettingsKeys {
inline constexpr const char* kSfxVolume = "sfxVol";
inline constexpr const char* kMusicVolume = "musicVol";
inline constexpr const char* kFullScreen = "fullScr";
inline constexpr const char* kWideScreen = "wideScr";
inline constexpr const char* kMuteAll = "muteAll";
inline constexpr const char* kCustomCursor = "customCursor";
inline constexpr const char* kCasualMode = "casualMode";
inline constexpr const char* kPlayerId = "playerIdHash";
inline constexpr const char* kCurrentLocation = "currentLocation";
inline constexpr const char* kTutorialsSeen = "tutorialsSeen";
inline constexpr const char* kTutorialSkipped = "tutorialSkipped";
inline constexpr const char* kJournalPage = "jrnCurrPg";
inline constexpr const char* kJournalEntries = "jrnEntries";
inline constexpr const char* kJournalTasks = "jrnTasks";
inline constexpr const char* kLastGui = "lastGui";
inline constexpr const char* kMap = "map";
inline constexpr const char* kInventoryData = "invData";
inline constexpr const char* kPendingInventoryData = "pendInvData";
inline constexpr const char* kScore = "score";
} // namespace hxUserSettingsKeys

class hxCUserSettings {
  public:
    // Every field empty, then OpenPlayerFile(playerFileName).
    explicit hxCUserSettings(const std::string& playerFileName);
    // Deletes the player file object without saving it.
    virtual ~hxCUserSettings();
    // The title's own progress values, reset with the rest of the progress; nothing here.
    virtual void ResetTitleValues() {}

    // the player file
    // An empty name attaches nothing and changes nothing. Otherwise the file is made (it loads itself) and
    // attached: a file that loaded runs LoadFromFile, a missing or damaged one InitNewProfile.
    void OpenPlayerFile(const std::string& playerFileName);
    hxCDataFile* GetPlayerFile() const { return playerFile.get(); } // none while no player is current
    void LoadFromFile();
    void InitNewProfile();
    // A new game: every saved scene state, the inventory, journal, map and score go; nothing is saved here.
    void ResetProgress();
    // Writes the six presentation settings to their keys.
    void StorePresentationSettings();
    // The sound-effects group's volume the player chose: 0 while mute all is set, else the setting / 1000.
    static float GetEffectsVolume();
    // After a scene change: the effects group goes back to the player's volume, unless mute all is set
    // (the group then stays as muting left it).
    static void RestoreEffectsVolume();
    // Hands the volumes and the mute flag to the audio manager.
    void ApplyVolumes();

    // map, inventory and score
    void AddVisitedLocation(const std::string& location);
    std::string GetInvData(const std::string& suffix) const;
    void SetInvData(const std::string& suffix, const std::string& value);
    std::string GetPendingInvData(const std::string& suffix) const;
    void SetPendingInvData(const std::string& suffix, const std::string& value);
    std::string GetScore() const;

    // journal
    void AddJournalEntry(int id);
    void ClearJournalEntries();
    const std::vector<int>& GetJournalEntries() const { return journalEntries; }
    void AddJournalTask(const std::string& name);
    bool HasJournalTask(const std::string& name) const;
    void ClearJournalTasks();
    const std::vector<std::string>& GetJournalTasks() const { return journalTasks; }

    // fields (a caller that changes one writes its key itself)
    const std::string& GetPreviousLocation() const { return previousLocation; }
    void SetPreviousLocation(const std::string& location) { previousLocation = location; }
    const std::string& GetCurrentLocation() const { return currentLocation; }
    void SetCurrentLocation(const std::string& location) { currentLocation = location; }
    const std::string& GetTutorialsSeen() const { return tutorialsSeen; }
    void SetTutorialsSeen(const std::string& seen) { tutorialsSeen = seen; }
    bool IsTutorialSkipped() const { return tutorialSkipped; }
    void SetTutorialSkipped(bool skipped) { tutorialSkipped = skipped; }
    uint16_t GetPlayerId() const { return playerId; }
    void SetPlayerId(uint16_t id) { playerId = id; }
    bool IsCasualMode() const { return casualMode; }
    void SetCasualMode(bool casual) { casualMode = casual; }
    int GetJournalPage() const { return journalPage; }
    void SetJournalPage(int page) { journalPage = page; }
    const std::string& GetLastGui() const { return lastGui; }
    void SetLastGui(const std::string& gui) { lastGui = gui; }

  protected:
    // Every field empty and no player file; a subclass opens the file once it is fully built, so that its
    // own ResetTitleValues runs for a new player.
    hxCUserSettings() = default;

    // Writes to the player file; nothing while no player is current.
    void StoreValue(const std::string& key, const std::string& value);
    void StoreInt(const std::string& key, int value);

  private:
    std::unique_ptr<hxCDataFile> playerFile; // the current player's file, or none
    std::string previousLocation;            // the scene before the current one
    std::string currentLocation;             // the scene the player is in; empty: no game in progress
    std::string tutorialsSeen;               // the tutorial's record of what was shown
    bool tutorialSkipped = false;            // the player skipped the tutorial
    uint16_t playerId = 0;                   // random id drawn for a new game
    bool casualMode = false;                 // casual difficulty rather than the harder one
    int journalPage = 0;                     // the journal's open page
    std::vector<int> journalEntries;         // in the order they were added
    std::vector<std::string> journalTasks;   // in the order they were added
    std::string lastGui;                     // the last in-game GUI shown
};
