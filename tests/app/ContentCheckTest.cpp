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
