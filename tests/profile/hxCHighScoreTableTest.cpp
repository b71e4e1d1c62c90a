// The high-score table: the default table of a first run, its stored form, and the submission rules
// (entering at the bottom, never lowering a player's entry, bubbling up past lower scores only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestFolder.h"
#include "core/hxCAttributeSet.h"
#include "profile/hxCDataFile.h"
#include "profile/hxCHighScoreTable.h"

namespace {

// Fixture holding one table and an empty application settings set. Scores and RowOf read the
// table's rows from 0 to kEntryCount - 1.
class HighScoreTableTest : public ProfileTestFolder {
  protected:
    std::vector<int> Scores() const {
        std::vector<int> scores;
        for (int i = 0; i < hxCHighScoreTable::kEntryCount; ++i)
            scores.push_back(table.GetEntry(i).score);
        return scores;
    }
    // The row holding that player id, or -1.
    int RowOf(int playerId) const {
        for (int i = 0; i < hxCHighScoreTable::kEntryCount; ++i)
            if (table.GetEntry(i).playerId == playerId)
                return i;
        return -1;
    }

    hxCHighScoreTable table;
    hxCAttributeSet appSettings;
};

TEST_F(HighScoreTableTest, FirstRunBuildsTheDefaultTableAndStoresIt) {
    hxCDataFile global("globalValues");
    EXPECT_FALSE(table.IsLoaded());
    table.EnsureHighScores(global, appSettings);
    EXPECT_EQ(Scores(), (std::vector<int>{2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350}));
    EXPECT_EQ(table.GetEntry(0).name, "Alder");
    EXPECT_EQ(table.GetEntry(9).name, "Juniper");
    EXPECT_EQ(table.GetEntry(9).playerId, 10);
    EXPECT_EQ(global.GetValue("highScore0"), "2500");
    EXPECT_EQ(global.GetValue("highName9"), "Juniper");
    // Row 4's stored id is 5: each default row's player id is its row plus one, as row 9's id 10
    // also shows.
    EXPECT_EQ(global.GetValue("highHash4"), "5");
    // Building the default table writes it into the global values, which stay dirty until the next
    // save.
    EXPECT_TRUE(global.IsDirty());
}

// Only row 0's score and name are replaced. Its player id and all the other rows keep their
// defaults.
TEST_F(HighScoreTableTest, ApplicationSettingsReplaceDefaultScoresAndNames) {
    appSettings.Set("highScore0", "9000");
    appSettings.Set("highName0", "Wren");
    hxCDataFile global("globalValues");
    table.EnsureHighScores(global, appSettings);
    EXPECT_EQ(table.GetEntry(0).score, 9000);
    EXPECT_EQ(table.GetEntry(0).name, "Wren");
    EXPECT_EQ(table.GetEntry(0).playerId, 1);
    EXPECT_EQ(table.GetEntry(1).name, "Brook");
}

TEST_F(HighScoreTableTest, StoredTableIsLoadedBackAfterARestart) {
    {
        hxCDataFile global("globalValues");
        table.EnsureHighScores(global, appSettings);
        // 1300 beats 1250 but not 1500, so Wren enters at row 4. The 350 at the bottom drops out,
        // leaving 400 last.
        EXPECT_TRUE(table.SubmitScore(global, appSettings, "1300", "Wren", 4242));
        ASSERT_TRUE(global.Save());
    }
    hxCHighScoreTable restarted;
    hxCDataFile global("globalValues");
    restarted.EnsureHighScores(global, appSettings);
    EXPECT_EQ(restarted.GetEntry(4).name, "Wren");
    EXPECT_EQ(restarted.GetEntry(4).score, 1300);
    EXPECT_EQ(restarted.GetEntry(4).playerId, 4242);
    EXPECT_EQ(restarted.GetEntry(9).score, 400);
}

TEST_F(HighScoreTableTest, SubmissionsFollowTheTableRules) {
    struct Case {
        const char* what;
        std::string score;
        int playerId;
        bool entered;
        int row; // where the player ends up, -1 for nowhere
        std::vector<int> scores;
    };
    // Id 3 owns default row 2 (1750), so its 100 counts as entered but leaves that row as it is.
    // Id 4 owns row 3 (1500), so its 2100 removes that entry and rises to row 1; 1500 leaves the
    // table while 350 stays.
    const std::vector<Case> cases = {
        {"equal to the last entry stays out",
         "350",
         500,
         false,
         -1,
         {2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350}},
        {"one more replaces the last entry",
         "351",
         500,
         true,
         9,
         {2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 351}},
        {"a higher score bubbles up below an equal one",
         "1250",
         500,
         true,
         5,
         {2500, 2000, 1750, 1500, 1250, 1250, 1000, 800, 600, 400}},
        {"an empty score counts as 0",
         "",
         500,
         false,
         -1,
         {2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350}},
        {"an owner of a default entry keeps it when lower",
         "100",
         3,
         true,
         2,
         {2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350}},
        {"an owner of a default entry replaces it when higher",
         "2100",
         4,
         true,
         1,
         {2500, 2100, 2000, 1750, 1250, 1000, 800, 600, 400, 350}},
    };
    for (const Case& c : cases) {
        // Each case starts from a table that was never loaded, and SubmitScore still works against
        // the default table, as the expected scores show.
        hxCHighScoreTable fresh;
        hxCDataFile global("globalValues");
        EXPECT_EQ(fresh.SubmitScore(global, appSettings, c.score, "Wren", c.playerId), c.entered) << c.what;
        // Copied into the fixture's table so that RowOf and Scores can read it.
        table = fresh;
        EXPECT_EQ(RowOf(c.playerId), c.row) << c.what;
        EXPECT_EQ(Scores(), c.scores) << c.what;
    }
}

TEST_F(HighScoreTableTest, APlayersEntryIsNeverLoweredAndMovesUpWhenRaised) {
    hxCDataFile global("globalValues");
    ASSERT_TRUE(table.SubmitScore(global, appSettings, "1200", "Wren", 77));
    EXPECT_EQ(RowOf(77), 5);
    // A lower score from the same player is accepted but leaves the 1200 in place.
    EXPECT_TRUE(table.SubmitScore(global, appSettings, "900", "Wren", 77));
    EXPECT_EQ(table.GetEntry(RowOf(77)).score, 1200);
    EXPECT_TRUE(table.SubmitScore(global, appSettings, "1300", "Wren", 77));
    EXPECT_EQ(RowOf(77), 4); // above Ember's 1250
    EXPECT_EQ(table.GetEntry(5).name, "Ember");
    // The raised entry is written back under its row's keys, with the player id stored as
    // highHash.
    EXPECT_EQ(global.GetValue("highScore4"), "1300");
    EXPECT_EQ(global.GetValue("highHash4"), "77");
}

} // namespace
