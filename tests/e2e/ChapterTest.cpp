// The chapter after the kitchen across one of its seams: Grandmother's lantern, taken from the attic's trunk,
// is carried to the orchard, hangs lit on its hook there, and the orchard's second act ends the chapter's
// story with its outro movie (only then, not between the acts) and leads on to the last mini-game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

// Fixture for the chapter's runs: each test gets its own scratch folder, whose global values list
// one player, Wren (file user00), as the last player used.
class Chapter : public ::testing::Test {
  protected:
    // The scratch member is declared before user, so it is built first and user can be taken from
    // its path; keep that member order.
    Chapter() : scratch("fernwood-chapter"), user(scratch.Path() / "user") {
        std::filesystem::create_directories(user);
        scratch.Write(
            "user/globalValues.dat",
            hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    }

    // Runs one scene through the real executable with the fixture script <scene>_through.txt at 16
    // ms fixed steps, saving a screenshot <scene>.png; every run of a test shares the one user
    // folder.
    GameRun Play(const std::string& scene, int frames) {
        const std::filesystem::path script =
            std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/play" / (scene + "_through.txt");
        return RunGame({"--frames", std::to_string(frames), "--fixed-step", "16", "--input-script",
                        script.string(), "--user-dir", user.string(), "--data-dir", DataFolder().string(),
                        "--screenshot", (scratch.Path() / (scene + ".png")).string(), "--scene", scene});
    }

    ScratchFolder scratch;
    std::filesystem::path user;
};

// Each line is searched from where the previous one was found, so order is enforced; the same line
// twice in a row matches one spot. A failed ASSERT here leaves only this helper, not the calling
// test.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t next = out.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << out;
        at = next;
    }
}

TEST_F(Chapter, TheLanternFromTheAtticLightsTheOrchardAndTheWalkGoesOn) {
    // 2000 frames of 16 ms is 32 s of game time.
    GameRun attic = Play("attic", 2000);
    ASSERT_EQ(attic.exitCode, 0) << attic.output;
    ExpectInOrder(attic.output,
                  {"Conversation: attic-pre ends", "Level: found INV-old_lantern",
                   "Conversation: attic-post ends", "Level: scenes/attic/attic.txt act 1 finished",
                   "Level: scenes/diff_study/diff_study.txt act 1 started"});

    // 3100 frames of 16 ms is 49.6 s of game time.
    GameRun orchard = Play("orchard", 3100);
    ASSERT_EQ(orchard.exitCode, 0) << orchard.output;
    const std::string outro = "Menu: hxCHOGMoviePanel opened";
    ExpectInOrder(orchard.output,
                  {"Conversation: orchard-pre ends", "Conversation: orchard-post ends",
                   "Level: scenes/orchard/orchard.txt act 1 finished", "Conversation: ACT2-orchard-pre ends",
                   "Level: INV-old_lantern used on PRE-lantern_hook",
                   "Level: INV-hut_key used on PRE-store_door", "Level: found REQ-pie",
                   "Conversation: ACT2-orchard-post ends", outro,
                   "Level: scenes/orchard/orchard.txt act 2 finished",
                   "Level: scenes/jtd_lantern/jtd_lantern.txt act 1 started"});
    // Equal first and last positions mean the outro's movie panel opened exactly once.
    EXPECT_EQ(orchard.output.find(outro), orchard.output.rfind(outro)) << orchard.output;
    EXPECT_EQ(orchard.output.find("cantUse"), std::string::npos) << orchard.output;
}

} // namespace
