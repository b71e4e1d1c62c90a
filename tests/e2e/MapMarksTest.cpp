// The map's marks, played headless through the real executable: a player who found one thing in the study
// and opens the map from the bar sees a badge of work left on the study, ringed as the place they came from,
// and a tick on the garden, which their file records as done; a place the file knows nothing of has no badge.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "profile/hxCDataFile.h"

using namespace fernwood_test;

namespace {

constexpr Point kStudyCompass{1035, 374};

// The badge position the game reports for a place ("Map: <scene>: <work> (badge at x,y)...").
bool BadgeOf(const std::string& out, const std::string& scene, std::string& work, Point& at) {
    const size_t line = out.find("Map: " + scene + ": ");
    if (line == std::string::npos)
        return false;
    const size_t open = out.find(" (badge at ", line);
    work = out.substr(line + scene.size() + 7, open - line - scene.size() - 7);
    return std::sscanf(out.c_str() + open, " (badge at %d,%d)", &at.x, &at.y) == 2;
}

TEST(MapMarks, PlacesShowTheWorkLeftAndWhereThePlayerCameFrom) {
    ScratchFolder scratch("fernwood-mapmarks");
    const auto user = scratch.Path() / "user";
    std::filesystem::create_directories(user);
    scratch.Write(
        "user/globalValues.dat",
        hxCDataFile::BuildImage({{"profile0", "Wren"}, {"profileFn0", "user00"}, {"lastProfile", "0"}}));
    scratch.Write("user/user00.dat",
                  hxCDataFile::BuildImage({{"wideScr", "1"},
                                           {"map", "scenes/garden/garden.txtscenes/kitchen/kitchen.txt"},
                                           {"workLeft:scenes/garden/garden.txt", "0"}}));
    Script script;
    script.AppendFixture("play/study_click_all.txt"); // only its first lines run: the study opened, one find
    std::string text = script.Text();
    Script map;
    map.Click(170, kStudyCompass).Key(200, 'M');
    const auto path = scratch.Write("map.txt", text.substr(0, text.find("\n170 ") + 1) + map.Text());
    const auto shot = scratch.Path() / "map.png";
    GameRun run = RunGame({"--headless", "--frames", "300", "--fixed-step", "16", "--input-script",
                           path.string(), "--user-dir", user.string(), "--data-dir", DataFolder().string(),
                           "--scene", "study", "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    ASSERT_NE(out.find("Level: found REQ-compass"), std::string::npos) << out;
    ASSERT_NE(out.find("Level: scenes/map/map.lua act 1 started"), std::string::npos) << out;

    const struct {
        const char* scene;
        const char* work;
        bool here;
        uint32_t badgeColour; // 0: no badge drawn
    } rows[] = {{"scenes/study/study.txt", "work left", true, 0xd65428},
                {"scenes/garden/garden.txt", "nothing left", false, 0x469646},
                {"scenes/kitchen/kitchen.txt", "not known", false, 0}};
    for (const auto& row : rows) {
        std::string work;
        Point at{};
        ASSERT_TRUE(BadgeOf(out, row.scene, work, at)) << row.scene << "\n" << out;
        EXPECT_EQ(work, row.work) << row.scene;
        const size_t line = out.find(std::string("Map: ") + row.scene);
        const bool here =
            out.substr(line, out.find('\n', line) - line).find("came from there") != std::string::npos;
        EXPECT_EQ(here, row.here) << row.scene;
        uint32_t rgb = 0;
        // Beside the badge's white sign, in its coloured disk.
        ASSERT_TRUE(ReadPngPixel(shot, at.x + 8, at.y + 8, rgb));
        const auto near = [](uint32_t a, uint32_t b) {
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
                    40)
                    return false;
            return true;
        };
        if (row.badgeColour != 0)
            EXPECT_TRUE(near(rgb, row.badgeColour)) << row.scene << std::hex << " " << rgb;
        else
            EXPECT_FALSE(near(rgb, 0xd65428) || near(rgb, 0x469646)) << row.scene << std::hex << " " << rgb;
    }
    // The places the player has not been to have no marks at all.
    EXPECT_EQ(out.find("Map: scenes/cellar/cellar.txt"), std::string::npos) << out;
}

} // namespace
