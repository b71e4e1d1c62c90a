/*
 * Keeps the ten best games in memory and mirrors them into the global values file.
 * EnsureHighScores fills the table once, either from the stored keys or from the application
 * settings' defaults, and SubmitScore always calls it before placing a score. Every change ends
 * with StoreHighScores rewriting all ten entries as values, which reach the disk only when the
 * global values file is saved.
 */
#include "profile/hxCHighScoreTable.h"

#include <cstdio>
#include <utility>

#include "core/hxCAttributeSet.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCProfileManager.h"
#include "profile/hxCUserSettings.h"

namespace {
struct DefaultEntry {
    int score;
    const char* name;
};
// The table of a first run, unless the application settings name other scores and names.
const DefaultEntry kDefaults[hxCHighScoreTable::kEntryCount] = {
    {2500, "Alder"},  {2000, "Brook"}, {1750, "Cedar"}, {1500, "Dune"}, {1250, "Ember"},
    {1000, "Fennel"}, {800, "Glen"},   {600, "Heath"},  {400, "Iris"},  {350, "Juniper"},
};

// Formats one numbered key into a 32-byte buffer, for example ("highScore%d", 3) gives
// "highScore3".
std::string Key(const char* format, int index) {
    char key[32];
    std::snprintf(key, sizeof key, format, index);
    return key;
}
} // namespace

hxCHighScoreTable& hxCHighScoreTable::Get() {
    static hxCHighScoreTable table;
    return table;
}

void hxCHighScoreTable::EnsureHighScores(hxCDataFile& globalValues, const hxCAttributeSet& appSettings) {
    if (IsLoaded())
        return;
    // Only the presence of "highScore0" decides that a stored table exists; a later index with no
    // keys reads as score 0, an empty name and id 0.
    if (globalValues.HasKey(Key(kScoreKey, 0))) {
        for (int i = 0; i < kEntryCount; ++i) {
            entries[i].score = globalValues.GetInt(Key(kScoreKey, i));
            entries[i].name = globalValues.GetValue(Key(kNameKey, i));
            entries[i].playerId = globalValues.GetInt(Key(kIdKey, i));
        }
        return;
    }
    for (int i = 0; i < kEntryCount; ++i) {
        // Each default comes from the application settings when they hold the key, otherwise from
        // kDefaults.
        entries[i].score = appSettings.GetInt(Key(kScoreKey, i), kDefaults[i].score);
        entries[i].name = appSettings.GetString(Key(kNameKey, i), kDefaults[i].name);
        entries[i].playerId = i + 1;
    }
    // Storing the built defaults means the next run reads the table from the global values file
    // instead of the settings.
    StoreHighScores(globalValues);
}

void hxCHighScoreTable::StoreHighScores(hxCDataFile& globalValues) const {
    for (int i = 0; i < kEntryCount; ++i) {
        globalValues.SetInt(Key(kScoreKey, i), entries[i].score);
        globalValues.SetValue(Key(kNameKey, i), entries[i].name);
        globalValues.SetInt(Key(kIdKey, i), entries[i].playerId);
    }
}

bool hxCHighScoreTable::SubmitScore(hxCDataFile& globalValues, const hxCAttributeSet& appSettings,
                                    const std::string& scoreText, const std::string& name, int playerId) {
    EnsureHighScores(globalValues, appSettings);
    // An empty score text is taken as 0 without calling ToInt.
    const int score = scoreText.empty() ? 0 : hxCAttributeSet::ToInt(scoreText);
    int slot = -1;
    // Finds the player's existing entry; the loop stops at the first match, so a player holds at
    // most one slot.
    for (int i = 0; i < kEntryCount && slot < 0; ++i)
        if (entries[i].playerId == playerId)
            slot = i;
    if (slot < 0) {
        // A newcomer must strictly beat the last entry: with 350 last, a score of 350 is refused
        // and nothing is stored.
        if (entries[kEntryCount - 1].score >= score)
            return false;
        // The newcomer takes the last slot, which the bubble pass below then lifts into place.
        slot = kEntryCount - 1;
    }
    // A player's existing entry is never lowered.
    if (score >= entries[slot].score)
        entries[slot] = Entry{score, name, playerId};
    // One bubble pass from the bottom; equal scores stay in place, so a newcomer stays below them.
    for (int k = kEntryCount - 2; k >= 0; --k)
        if (entries[k].score < entries[k + 1].score)
            std::swap(entries[k], entries[k + 1]);
    // The table is stored and true returned even when the player's existing entry was kept because
    // the new score was lower.
    StoreHighScores(globalValues);
    return true;
}

// The name comes from the player list at the last-profile index, and the score and id come from
// the current settings.
bool hxCHighScoreTable::SubmitCurrentPlayer(hxCProfileManager& profiles, const hxCAttributeSet& appSettings) {
    hxCUserSettings* settings = profiles.GetUserSettings();
    const int current = profiles.GetLastProfile();
    if (settings == nullptr || current < 0)
        return false;
    return SubmitScore(profiles.GetGlobalValues(), appSettings, settings->GetScore(),
                       profiles.GetProfileName(current), settings->GetPlayerId());
}
