// The content check ("fernwood --check") through the real executable: a data folder with one planted fault
// per report line, and the demo data.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "entity/hxCHOGComponentFactory.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxTypeHash.h"

using namespace fernwood_test;

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

bool IsRegistered(const std::string& componentClass) {
    hxCHOGComponentFactory factory;
    factory.RegisterAll();
    return factory.IsRegistered(HashTypeName(componentClass));
}
} // namespace

TEST(ContentCheck, ReportsEachPlantedFaultOnItsOwnLine) {
    const std::string fixture = std::string(FERNWOOD_SOURCE_DIR) + "/tests/fixtures/check/broken_data";
    GameRun run = RunGame({"--check", "--data-dir", fixture});
    EXPECT_EQ(run.exitCode, 1) << run.output;

    std::vector<std::string> expected = {
        "appSettings.txt:2: sound audio/sfx/missing.ogg does not exist",
        "strings/text.txt:9: malformed line, no '='",
        "strings/text.txt:8: the text \"saving\" has no translation in strings/fr/",
        "gui/layouts/menus/infoBox.txt:5: text key \"nosuchtext\" has no text in the string table",
        "gui/layouts/menus/newPlayerMenu.txt:8: image gui/graphics/missing.png does not exist",
        "gui/layouts/menus/quitGameMenu.txt: hxCHOGQuitMenu expects a Button named \"QuitConfirmNoButton\"",
        "scenes/attic/attic.txt:1: sound audio/music/attic.ogg does not exist",
        "scenes/study/study.txt:2: next level scenes/nowhere/nowhere.txt does not exist",
        "scenes/study/split/coords.txt:3: item REQ-far spans columns 80 to 120, outside the centre columns "
        "171 to "
        "1195 that a 4:3 screen shows",
        "scenes/study/split/coords.txt:4: layer image scenes/study/split/REQ-lost.png does not exist",
        "scenes/study/split/coords.txt:5: item REQ-nameless has no display name in the string table",
        "scenes/garden/garden.txt:1: act 1 has nothing to find",
        "scenes/attic/attic.txt: the scene is not reached from the first scene study",
    };
    // The first layer of each kind names the kind's components that are not built yet.
    for (const auto& [kind, line, layer] :
         {std::tuple<const char*, int, const char*>{"REQ-", 2, "REQ-cup.png"},
          {"NAVN-", 6, "NAVN-door.png"},
          {"SKL-", 7, "SKL-bell.png"}})
        for (const std::string& className : hxCHOGEntityFactory::GetKindComponentClasses(kind))
            if (!IsRegistered(className))
                expected.push_back("scenes/study/split/coords.txt:" + std::to_string(line) + ": layer " +
                                   layer + " is a " + kind + " layer, whose " + className +
                                   " is not built yet");

    std::vector<std::string> reported = Lines(run.output);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), "check: " + fixture + ": " + std::to_string(expected.size()) + " problems");
    reported.pop_back();
    std::sort(expected.begin(), expected.end());
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, expected) << run.output;
}

TEST(ContentCheck, AMissingDataFolderIsOneProblem) {
    ScratchFolder scratch("fernwood-check-empty");
    GameRun run = RunGame({"--check", "--data-dir", scratch.Path().string()});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("appSettings.txt: the application settings file does not exist"),
              std::string::npos)
        << run.output;
}

// Each kind of file the game reads, cut short or with garbage written into it, is reported where it lies.
TEST(ContentCheck, DamagedFilesOfEveryKindAreReported) {
    const std::filesystem::path demo = std::filesystem::path(FERNWOOD_SOURCE_DIR) / "data";
    const std::string sound = ReadWholeFile(demo / "audio/sfx/find.ogg");
    const std::string movie = ReadWholeFile(demo / "movies/studyIntro.ogv");
    const std::string animation = ReadWholeFile(demo / "animations/candle.xml");
    const std::string font = ReadWholeFile(demo / "fonts/Menu.mvec");
    const std::string study = ReadWholeFile(demo / "scenes/study/study.txt");
    auto overwritten = [](std::string bytes) {
        for (size_t at = bytes.size() / 2; at < bytes.size() / 2 + 64 && at < bytes.size(); ++at)
            bytes[at] = static_cast<char>(at * 37 % 251);
        return bytes;
    };
    auto half = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    ScratchFolder scratch("fernwood-check-damage");
    scratch.Write("audio/sfx/garbage.ogg", overwritten(sound));
    scratch.Write("movies/cut.ogv", half(movie));
    scratch.Write("movies/garbage.ogv", overwritten(movie));
    scratch.Write("animations/cut.xml", half(animation));
    scratch.Write("animations/garbage.xml", overwritten(animation));
    scratch.Write("fonts/Cut.mvec", half(font));
    scratch.Write("fonts/Garbage.mvec", overwritten(font));
    scratch.Write("fonts/Empty.mvec", "");
    scratch.Write("scenes/study/study.txt", half(study));
    scratch.Write("scenes/garden/garden.txt", overwritten(study));

    GameRun run = RunGame({"--check", "--data-dir", scratch.Path().string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::vector<std::string> reported = Lines(run.output);
    auto reportedAt = [&reported](const std::string& place, const std::string& what) {
        return std::any_of(reported.begin(), reported.end(), [&](const std::string& line) {
            return line.rfind(place, 0) == 0 && line.find(what) != std::string::npos;
        });
    };
    const std::pair<const char*, const char*> expected[] = {
        {"audio/sfx/garbage.ogg: ", "damaged"},
        {"movies/cut.ogv: ", "the movie is truncated"},
        {"movies/garbage.ogv: ", "the movie is damaged"},
        {"animations/cut.xml:3: ", "damaged XML"},
        {"animations/garbage.xml:3: ", "damaged XML"},
        {"fonts/Cut.mvec: ", "the font is truncated"},
        {"fonts/Garbage.mvec: ", "the font is"},
        {"fonts/Empty.mvec: ", "the font is empty"},
        {"scenes/study/study.txt:5: ", "is the file cut short?"},
        {"scenes/garden/garden.txt:", "no text"},
    };
    for (const auto& [place, what] : expected)
        EXPECT_TRUE(reportedAt(place, what)) << place << " ... " << what << "\n" << run.output;
}
