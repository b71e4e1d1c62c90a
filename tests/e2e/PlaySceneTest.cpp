// A whole scene played headless through the real executable: --scene starts it, an input script clicks
// every item, and the level moves on to the next scene.
#include <cstdlib>
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace fernwood_test;

namespace {

// The study played through: the list's items, the shed key among them (the round does not end while it lies
// there), and the Done button of the key's collect-inventory screen at the round end.
GameRun PlayTheStudy(const ScratchFolder& scratch, const std::filesystem::path& data) {
    const std::string clicks =
        ReadWholeFile(std::filesystem::path(FERNWOOD_SOURCE_DIR) /
                      "tests/fixtures/play/study_click_all.txt") +
        "335 leftdown 968 374\n336 leftup 968 374\n1420 leftdown 683 467\n1421 leftup 683 467\n";
    const std::string script = scratch.Write("script.txt", clicks).string();
    return RunGame({"--frames", "1600", "--fixed-step", "16", "--scene", "study", "--input-script", script,
                    "--user-dir", (scratch.Path() / "user").string(), "--data-dir", data.string()});
}

TEST(PlayScene, ClickingEveryItemOfTheStudyLeadsToTheGarden) {
    ScratchFolder scratch("fernwood-play");
    GameRun run = PlayTheStudy(scratch, DataFolder());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level: scenes/study/study.txt act 1 started"), std::string::npos)
        << run.output;
    const size_t finished = run.output.find("Level: scenes/study/study.txt act 1 finished");
    ASSERT_NE(finished, std::string::npos) << run.output;
    // In the study: five single pictures, the key, three coins, and five of the twelve candidates (the
    // find list's twelve places less seven fixed kinds), and the shed key. Later clicks land in the garden.
    const std::string study = run.output.substr(0, finished);
    EXPECT_EQ(CountOf(study, "Level: found REQ-"), 5u) << run.output;
    EXPECT_EQ(CountOf(study, "Level: found HDN-coin"), 3u) << run.output;
    EXPECT_EQ(CountOf(study, "Level: found HDN-key"), 1u) << run.output;
    EXPECT_EQ(CountOf(study, "Level: found PCK-"), 5u) << run.output;
    EXPECT_EQ(CountOf(study, "Level: found INV-shed_key"), 1u) << run.output;
    // Saved as the round was credited too; the save that matters here is the one after the act's end.
    const size_t saved = run.output.find("Level: scenes/study/study.txt state saved", finished);
    const size_t garden = run.output.find("Level: scenes/garden/garden.txt act 1 started");
    ASSERT_NE(saved, std::string::npos) << run.output;
    ASSERT_NE(garden, std::string::npos) << run.output;
    EXPECT_LT(finished, saved);
    EXPECT_LT(saved, garden);
}

// A study file that has lost the line naming the scene after its act still leads on: the one scene that no
// other scene's file leads to is the garden. The game says so.
TEST(PlayScene, AStudyFileThatLostItsNextSceneStillLeadsToTheGarden) {
    ScratchFolder scratch("fernwood-lost-link");
    const std::filesystem::path data = LinkedDataCopy(scratch);
    const std::filesystem::path study = data / "scenes/study/study.txt";
    std::string parameters = ReadWholeFile(study);
    const size_t line = parameters.find("ACT1NextLev");
    ASSERT_NE(line, std::string::npos);
    parameters.erase(line, parameters.find('\n', line) + 1 - line);
    std::filesystem::remove(study); // a hard link to the repository's file
    scratch.Write("data/scenes/study/study.txt", parameters);

    GameRun run = PlayTheStudy(scratch, data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t told =
        run.output.find("scenes/study/study.txt: the file names no scene after act 1 and marks "
                        "nothing for act 2; the game goes on to scenes/garden/garden.txt");
    const size_t garden = run.output.find("Level: scenes/garden/garden.txt act 1 started");
    ASSERT_NE(told, std::string::npos) << run.output;
    ASSERT_NE(garden, std::string::npos) << run.output;
    EXPECT_LT(told, garden);
}

// Frames are composed from the last one. Through the start of the study (the intro movie, a conversation,
// the tutorial's note, finds flying to the list, score effects, the pointer moving over the picture) every
// composed frame is compared with the same frame drawn whole, and none may differ by a single pixel.
TEST(PlayScene, ComposedFramesAreTheWholeFramesThroughTheStudy) {
    ScratchFolder scratch("fernwood-composed");
    std::string clicks =
        ReadWholeFile(std::filesystem::path(FERNWOOD_SOURCE_DIR) / "tests/fixtures/play/study_click_all.txt");
    for (int frame = 150; frame < 330; frame += 7)
        clicks += std::to_string(frame) + " move " + std::to_string(200 + frame * 3) + " " +
                  std::to_string(150 + frame) + "\n";
    const std::string script = scratch.Write("script.txt", clicks).string();
    setenv("FERNWOOD_CHECK_COMPOSED_FRAMES", "1", 1);
    GameRun run =
        RunGame({"--frames", "330", "--fixed-step", "16", "--scene", "study", "--input-script", script,
                 "--user-dir", (scratch.Path() / "user").string(), "--data-dir", DataFolder().string()});
    unsetenv("FERNWOOD_CHECK_COMPOSED_FRAMES");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level: found "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("differs from the whole frame"), std::string::npos) << run.output;
}

// The study's random candidates come from the random generator: with a fixed clock step two runs choose
// the same ones (a run can be replayed), and "--seed" picks another set.
TEST(PlayScene, FixedStepRunsChooseTheSameCandidatesAndSeedChangesThem) {
    ScratchFolder scratch("fernwood-seed");
    // The intro movie covers the study until it is skipped.
    const auto skipIntro = scratch.Write("skip.txt", "30 leftdown 1103 724\n31 leftup 1103 724\n");
    auto shoot = [&](const std::string& name, const std::vector<std::string>& extra) {
        const auto shot = scratch.Path() / (name + ".png");
        std::vector<std::string> arguments = {"--frames",       "80",
                                              "--input-script", skipIntro.string(),
                                              "--fixed-step",   "16",
                                              "--scene",        "study",
                                              "--user-dir",     (scratch.Path() / name).string(),
                                              "--data-dir",     DataFolder().string(),
                                              "--screenshot",   shot.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadWholeFile(shot);
    };
    const std::string first = shoot("first", {});
    const std::string second = shoot("second", {});
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two fixed-step runs of the study differ";
    const std::string seeded = shoot("seeded", {"--seed", "2024"});
    ASSERT_FALSE(seeded.empty());
    EXPECT_FALSE(seeded == first) << "--seed did not change the study's candidates";
}

} // namespace

namespace {

// The kitchen's extras as a player sees them: the recipe card's note at the top of the scene, and the wall
// clock's pendulum, an animation beside the scene, drawn over the clock's own picture (its glazed case).
TEST(PlayScene, TheKitchenShowsItsRecipeNoteAndTheClocksPendulum) {
    ScratchFolder scratch("fernwood-kitchen-extras");
    const auto screenshot = scratch.Path() / "kitchen.png";
    // The kitchen's opening conversation (two lines) dims the scene; Next twice closes it.
    const auto script = scratch.Write("next.txt", "40 leftdown 973 474\n41 leftup 973 474\n"
                                                  "65 leftdown 973 474\n66 leftup 973 474\n");
    GameRun run = RunGame({"--frames", "140", "--fixed-step", "16", "--scene", "kitchen", "--input-script",
                           script.string(), "--user-dir", (scratch.Path() / "user").string(), "--data-dir",
                           DataFolder().string(), "--screenshot", screenshot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    uint32_t board = 0, rod = 0;
    ASSERT_TRUE(ReadPngPixel(screenshot, 683, 60, board));
    ASSERT_TRUE(ReadPngPixel(screenshot, 975, 106, rod));
    // The note's dark green board over the curtains (the wall and curtains are light there).
    EXPECT_GT(board >> 8 & 0xFF, board >> 16 & 0xFF) << std::hex << board;
    EXPECT_LT(board >> 8 & 0xFF, 0x80u) << std::hex << board;
    // The pendulum's brass rod just under the clock face, where the case shows dark brown without it.
    EXPECT_EQ(rod, 0xC4A046u) << std::hex << rod;
}

} // namespace
