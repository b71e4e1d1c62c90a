// The content check ("fernwood --check") through the real executable: a data folder with one planted fault
// per report line, and the demo data.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "entity/hxCHOGEntityFactory.h"
#include "entity/hxTypeHash.h"
#include "play/hxCHOGComponentFactory.h"

using namespace fernwood_test;

namespace {
// Splits on newlines, which are not kept; a last line with no newline is still included.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A new factory with every component registered is built on each call, so the answer depends on
// RegisterAll alone.
bool IsRegistered(const std::string& componentClass) {
    hxCHOGComponentFactory factory;
    factory.RegisterAll();
    return factory.IsRegistered(HashTypeName(componentClass));
}
} // namespace

TEST(ContentCheck, ReportsEachPlantedFaultOnItsOwnLine) {
    // The check repeats this exact path in its summary line.
    const std::string fixture = std::string(FERNWOOD_SOURCE_DIR) + "/tests/fixtures/check/broken_data";
    GameRun run = RunGame({"--check", "--data-dir", fixture});
    // Exit code 1 means the check found problems.
    EXPECT_EQ(run.exitCode, 1) << run.output;

    // These lines are fixed. The ones added below depend on which component classes this
    // executable has registered.
    std::vector<std::string> expected = {
        "appSettings.txt:2: sound audio/sfx/missing.ogg does not exist",
        "strings/text.txt:11: malformed line, no '='",
        "strings/text.txt:10: the text \"saving\" has no translation in strings/fr/",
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
        "scenes/attic/attic.txt: no ACT<n>NextLev names the scene that follows: the game cannot go on from here",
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

    // Each report is one line, and a summary line comes last.
    std::vector<std::string> reported = Lines(run.output);
    ASSERT_FALSE(reported.empty());
    // The summary's count must equal expected.size(), including the lines added for unbuilt
    // components. For example, 14 fixed lines plus 2 unbuilt classes give "16 problems".
    EXPECT_EQ(reported.back(), "check: " + fixture + ": " + std::to_string(expected.size()) + " problems");
    reported.pop_back();
    // Both lists are sorted, so reports may come in any order, but each must appear exactly once;
    // a duplicate or extra line fails.
    std::sort(expected.begin(), expected.end());
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, expected) << run.output;
}

TEST(ContentCheck, AMissingDataFolderIsOneProblem) {
    ScratchFolder scratch("fernwood-check-empty");
    // The folder exists but is empty, so the missing settings file must be among the reports.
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
    // Writes a fixed pattern over at most 64 bytes from the middle. The at < bytes.size() bound
    // keeps short files in range, and an empty input stays empty.
    auto overwritten = [](std::string bytes) {
        for (size_t at = bytes.size() / 2; at < bytes.size() / 2 + 64 && at < bytes.size(); ++at)
            bytes[at] = static_cast<char>(at * 37 % 251);
        return bytes;
    };
    // Keeps the first half, e.g. 1000 bytes become 500.
    auto half = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    ScratchFolder scratch("fernwood-check-damage");
    // Only the damaged files are written. Other reports, such as about missing files, may also
    // appear; they pass because each expected report is searched by place and phrase, not compared
    // line by line.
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
    // A report matches when it starts with the place (a path, and a line number where given) and
    // contains the phrase anywhere.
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
    // Each missing report fails on its own and prints its place, its phrase and the full output.
    for (const auto& [place, what] : expected)
        EXPECT_TRUE(reportedAt(place, what)) << place << " ... " << what << "\n" << run.output;
}

// A scratch data folder with a few layouts and string tables, and the game's fonts.
class ContentCheckScratch : public ::testing::Test {
  protected:
    ContentCheckScratch() {
        // The settings file names the first scene; none of this fixture's tests write the scene
        // file itself.
        scratch.Write("appSettings.txt", "firstScene = scenes/study/study.txt,\n");
        // The two fonts are copied byte for byte from the repository's data folder.
        for (const char* font : {"fonts/Text.mvec", "fonts/HOGList.mvec"})
            scratch.Write(font, ReadWholeFile(DataFolder() / font));
    }
    std::vector<std::string> Check() {
        // Only the reported lines are returned; this fixture never checks the exit code.
        GameRun run = RunGame({"--check", "--data-dir", scratch.Path().string()});
        return Lines(run.output);
    }
    static bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    }
    static bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
        // rfind(start, 0) only tries position 0, so this is a prefix test.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    ScratchFolder scratch{"fernwood-check-scratch"};
};

// A picture named in a style of an included file is reported where it is written, once, however many
// layouts include the file.
TEST_F(ContentCheckScratch, AMissingPictureInAnIncludedStyleIsReportedWhereItIsWritten) {
    scratch.Write("gui/layouts/shared/styles.txt", "styleDefine \"okButton\" {\n"
                                                   "    imageUp=gui/graphics/nowhere.png\n"
                                                   "}\n");
    // Both layouts include the same file and use its style, so a per-layout report would show up
    // twice.
    for (const char* layout : {"gui/layouts/menus/one.txt", "gui/layouts/menus/two.txt"})
        scratch.Write(layout, "include \"gui/layouts/shared/styles.txt\"\n"
                              "Panel {\n"
                              "    Button { styleUse \"okButton\" }\n"
                              "}\n");
    const std::vector<std::string> lines = Check();
    const std::string written =
        "gui/layouts/shared/styles.txt:2: image gui/graphics/nowhere.png does not exist";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), written), 1) << testing::PrintToString(lines);
    // No image report may name either including layout.
    EXPECT_FALSE(HasLineStartingWith(lines, "gui/layouts/menus/one.txt: image"));
    EXPECT_FALSE(HasLineStartingWith(lines, "gui/layouts/menus/two.txt: image"));
}

// Every language's texts must fit their boxes: a box's own text at its size, every item name in the find
// list's line even made smaller. Each text that does not fit is reported on its line of its string table.
TEST_F(ContentCheckScratch, TextsTooLongForTheirBoxesAreReportedInEveryLanguage) {
    // Short English texts; "empty" has an empty value.
    scratch.Write("strings/ui.txt", "greeting = Hello\nempty = \n");
    scratch.Write("strings/items.txt", "REQ-cup = Cup\nREQ-spoon = Spoon\n");
    // Only the French greeting is long enough to overflow the 160-wide box below.
    scratch.Write("strings/fr/ui.txt",
                  "greeting = Bonjour et bienvenue dans la vieille maison de tante Maud\n"
                  "empty = \n");
    scratch.Write(
        "strings/fr/items.txt",
        "REQ-cup = Tasse\nREQ-spoon = Grande cuillère en argent de grand-mère pour les confitures\n");
    scratch.Write("gui/layouts/menus/hello.txt",
                  "Panel {\n"
                  "    TextBox { name \"greetingBox\" text \"greeting\"\n"
                  "              font=fonts/Text.ttf lineSize 24 width 160 height 36 }\n"
                  "}\n");
    // The box's own text key is "empty", so only the item names can overflow item1.
    scratch.Write("gui/layouts/game/list.txt",
                  "Panel {\n"
                  "    TextBox { name \"item1\" text \"empty\"\n"
                  "              font=fonts/HOGList.ttf lineSize 22 width 208 height 28 }\n"
                  "}\n");
    const std::vector<std::string> lines = Check();
    const std::string all = testing::PrintToString(lines);
    EXPECT_TRUE(HasLineStartingWith(lines, "strings/fr/ui.txt:1: the text \"greeting\" needs ")) << all;
    EXPECT_TRUE(HasLineStartingWith(lines, "strings/fr/items.txt:2: the text \"REQ-spoon\" needs ")) << all;
    // The spoon's name must also be reported against list box item1, although that box's own text
    // is empty.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("strings/fr/items.txt:2:", 0) == 0 &&
               line.find("box \"item1\" of gui/layouts/game/list.txt") != std::string::npos;
    })) << all;
    // The English texts and the short French name fit.
    EXPECT_FALSE(HasLineStartingWith(lines, "strings/ui.txt:")) << all;
    EXPECT_FALSE(HasLineStartingWith(lines, "strings/items.txt:")) << all;
    EXPECT_FALSE(HasLineStartingWith(lines, "strings/fr/items.txt:1:")) << all;
}
