#pragma once
// The ten best games of the installation, best first, shared by all players; a player has at most one
// entry, which keeps their best score. Stored in the global values file under "highScore%d" (score),
// "highName%d" (name) and "highHash%d" (the player's 16-bit id) for 0 to 9. Until a game has been stored
// the table is the default one of the application settings ("highScore%d", "highName%d"; fixed ids 1 to
// 10). The table counts as not loaded while its first score is 0.

#include <array>
#include <string>

class hxCAttributeSet;
class hxCDataFile;
class hxCProfileManager;

class hxCHighScoreTable {
  public:
    static constexpr int kEntryCount = 10;
    static constexpr const char* kScoreKey = "highScore%d";
    static constexpr const char* kNameKey = "highName%d";
    static constexpr const char* kIdKey = "highHash%d";

    struct Entry {
        int score = 0;    // points
        std::string name; // the player's name as listed in the global values file
        int playerId = 0; // the player's 16-bit id ("playerIdHash")
    };

    // The process-wide table.
    static hxCHighScoreTable& Get();

    // Loads the stored table, or builds the default one and stores it, unless the table is loaded.
    void EnsureHighScores(hxCDataFile& globalValues, const hxCAttributeSet& appSettings);
    // Writes every entry into the global values file (written to disk by the next save).
    void StoreHighScores(hxCDataFile& globalValues) const;
    // Offers a finished game: false (nothing changes) when the score does not enter the table. scoreText is
    // the player's "score" value, empty counting as 0.
    bool SubmitScore(hxCDataFile& globalValues, const hxCAttributeSet& appSettings,
                     const std::string& scoreText, const std::string& name, int playerId);
    // The current player's game (score, name and id through the profile manager); false without a player.
    bool SubmitCurrentPlayer(hxCProfileManager& profiles, const hxCAttributeSet& appSettings);

    bool IsLoaded() const { return entries[0].score != 0; }
    const Entry& GetEntry(int index) const { return entries[index]; }
    // Forgets the table in memory (the next EnsureHighScores loads or rebuilds it).
    void Clear() { entries = {}; }

  private:
    std::array<Entry, kEntryCount> entries; // best first
};
