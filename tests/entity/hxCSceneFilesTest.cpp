/*
 * Tests hxCSceneFiles. It turns split-folder layer files into names, markers, image paths and
 * positions, and reads scene parameter files through the settings-text parser. It also picks the
 * split folder for the chosen language and finds where a broken chain of scenes goes on. Most
 * cases are pure string functions checked by tables; the last two build scene folders on disk with
 * TestFolders.
 */
#include "entity/hxCSceneFiles.h"

#include <sstream>

#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "core/hxCoreRegistry.h"
#include "engine/TStringTable.h"
#include "engine/TestFolders.h"
#include "platform/hxCStringTableRT.h"
#include "platform/hxSettingsText.h"

TEST(SceneFiles, NormalisesLayerNames) {
    const struct {
        const char* fileName;
        const char* name;
    } cases[] = {
        {"HDN-TUTorial-cup.png", "HDN-TUTorial-cup"},
        {"Tree.png", "Tree"},
        {"key-m1.png", "key"},
        {"key-m2.png", "key"},
        {"CMN-vase-m3.png", "CMN-vase"},
        {"hdn-mirror.png", "hdn-mirror"}, // "-m" not followed by a digit stays
        {"a-mx-m2.png", "a-mx-m2"},       // only the first "-m" counts
        {"door&frame.v2.png", "door/frame.v2"},
        {"noextension", "noextension"},
    };
    // Normalising drops the last extension and turns & into /. It then cuts from the first -m when
    // a digit follows it: key-m1 gives key, while a-mx-m2 keeps its -m2 because the first -m is
    // followed by x.
    for (const auto& c : cases)
        EXPECT_EQ(hxCSceneFiles::NormaliseLayerName(c.fileName), c.name) << c.fileName;
}

TEST(SceneFiles, ReadsTheMarkersOfALayerName) {
    const struct {
        const char* layerName;
        const char* name;
        bool unLinked, remain, journalTask, commonImage, actTrigger;
        const char* actValue;
    } cases[] = {
        {"-+ACT2-HDN-key", "HDN-key", true, true, false, false, true, "2"},
        {"-!CMN-apple", "apple", true, false, true, true, false, ""},
        {"ACTX-HDN-cup", "HDN-cup", false, false, false, false, true, ""},
        {"HDN-ACT12_cup", "HDN-cup", false, false, false, false, true, "12"},
        {"ACTOR-ACT3-x", "ACTOR-x", false, false, false, false, true, "3"},
        {"HDN-ACT7", "HDN-", false, false, false, false, true, "7"}, // nothing after the digits
        {"+-key", "-key", false, true, false, false, false, ""},     // markers only in their order
        {"Background", "Background", false, false, false, false, false, ""},
    };
    // Leading markers are read in a fixed order: - for unLinked, then + for remain, then ! for
    // journalTask. CMN- sets commonImage and is dropped from the name. ACT followed by digits sets
    // actTrigger with those digits and is cut out together with the separator after it, so
    // HDN-ACT12_cup gives HDN-cup. ACTX- triggers with no value, and the ACT inside ACTOR is no
    // marker.
    for (const auto& c : cases) {
        hxSLayerMarkers markers = hxCSceneFiles::ReadMarkers(c.layerName);
        EXPECT_EQ(markers.name, c.name) << c.layerName;
        EXPECT_EQ(markers.unLinked, c.unLinked) << c.layerName;
        EXPECT_EQ(markers.remain, c.remain) << c.layerName;
        EXPECT_EQ(markers.journalTask, c.journalTask) << c.layerName;
        EXPECT_EQ(markers.commonImage, c.commonImage) << c.layerName;
        EXPECT_EQ(markers.actTrigger, c.actTrigger) << c.layerName;
        EXPECT_EQ(markers.actValue, c.actValue) << c.layerName;
    }
}

TEST(SceneFiles, CommonLayersTakeTheirImageFromTheCommonFolder) {
    const std::string split = "scenes/garden/split/";
    // CMN- layers point into common/ under the normalised name without CMN-, with or without an -m
    // suffix. Other layers keep their file name inside the split folder.
    EXPECT_EQ(hxCSceneFiles::GetLayerImagePath(split, "CMN-vase-m3.png"), "common/vase.png");
    EXPECT_EQ(hxCSceneFiles::GetLayerImagePath(split, "CMN-vase.png"), "common/vase.png");
    EXPECT_EQ(hxCSceneFiles::GetLayerImagePath(split, "key-m1.png"), split + "key-m1.png");
}

TEST(SceneFiles, NamesMatchWhenEqualOrTheirLastDashPartsAgree) {
    EXPECT_TRUE(hxCSceneFiles::NamesMatch("HDN-key", "HDN-key"));
    EXPECT_TRUE(hxCSceneFiles::NamesMatch("INV-old-key", "HDN-key"));
    EXPECT_TRUE(hxCSceneFiles::NamesMatch("Tree", "Background")); // neither has a "-"
    EXPECT_FALSE(hxCSceneFiles::NamesMatch("HDN-key", "HDN-cup"));
    // A dash on only one side is a mismatch, even though key is the dash part of HDN-key.
    EXPECT_FALSE(hxCSceneFiles::NamesMatch("HDN-key", "key"));
}

TEST(SceneFiles, SplitsTheActFromTheSceneName) {
    const struct {
        const char* requested;
        const char* scene;
        uint32_t act;
    } cases[] = {{"garden-ACT3", "garden", 3},
                 {"garden", "garden", 1},
                 {"garden-ACT", "garden", 0},
                 {"garden-ACT2-ACT5", "garden", 2}};
    // A -ACT<n> suffix sets the act and is removed. No suffix means act 1, ACT without digits
    // gives 0, and only the first suffix counts, with everything after it cut off.
    for (const auto& c : cases) {
        std::string scene;
        uint32_t act = 99;
        hxCSceneFiles::SplitSceneName(c.requested, scene, act);
        EXPECT_EQ(scene, c.scene) << c.requested;
        EXPECT_EQ(act, c.act) << c.requested;
    }
}

TEST(SceneFiles, ParsesALayerListLineByLine) {
    const std::string list = "Background.png,683,384\r\n"
                             "HDN-key.png,-5,20\n"
                             "\n"
                             "Tree.png,12,30,extra\n"
                             "last.png,1,2";
    // A null diagnostics stream is accepted. CRLF endings, extra fields and a last line without a
    // line feed are handled, and the blank line yields no layer.
    auto layers = hxCSceneFiles::ParseLayerList(list.data(), list.size(), "coords.txt", nullptr);
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].fileName, "Background.png");
    EXPECT_EQ(layers[0].y, 384);
    EXPECT_EQ(layers[1].x, -5);
    EXPECT_EQ(layers[2].x, 12);
    EXPECT_EQ(layers[2].y, 30);
    EXPECT_EQ(layers[3].fileName, "last.png");
    EXPECT_EQ(layers[3].y, 2);
}

TEST(SceneFiles, ReportsMalformedLayerLinesWithTheirLineNumbers) {
    const std::string list = "good.png,1,2\n"
                             "no commas here\n"
                             "nox.png,left,7\n"
                             "noy.png,9\n"
                             ",3,4\n";
    std::ostringstream diagnostics;
    // Line numbers count every physical line from 1. A missing comma or an empty name drops the
    // layer, while a bad or missing coordinate keeps it placed at 0, so five lines give three
    // layers.
    auto layers =
        hxCSceneFiles::ParseLayerList(list.data(), list.size(), "scenes/s/split/coords.txt", &diagnostics);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1].fileName, "nox.png");
    EXPECT_EQ(layers[1].x, 0);
    EXPECT_EQ(layers[1].y, 7);
    EXPECT_EQ(layers[2].x, 9);
    EXPECT_EQ(layers[2].y, 0);
    EXPECT_EQ(diagnostics.str(),
              "scenes/s/split/coords.txt line 2: no comma after the layer name; layer skipped\n"
              "scenes/s/split/coords.txt line 3: x of nox.png is not a number; placed at 0\n"
              "scenes/s/split/coords.txt line 4: y of noy.png is not a number; placed at 0\n"
              "scenes/s/split/coords.txt line 5: empty layer name; layer skipped\n");
}

TEST(SceneFiles, ParameterFilesUseTheSettingsText) {
    const std::string text = "music = \"audio/music/garden, night.ogg\",\n"
                             "-- GUI = \"x\",\n"
                             "journalEntryUnlock = 3,\n"
                             "journalEntryUnlock = 4,\n";
    hxCAttributeSet parameters;
    // A quoted value keeps its comma, a -- line is a comment, and the trailing comma ends each
    // value. A repeated key keeps its first value.
    ParseSettingsText(parameters, text.data(), text.size());
    EXPECT_EQ(parameters.GetString("music"), "audio/music/garden, night.ogg");
    EXPECT_FALSE(parameters.Has("GUI"));
    EXPECT_EQ(parameters.GetString("journalEntryUnlock"), "3");
}

// A scene's split folder follows the chosen language when its localised folder holds a layer list; otherwise,
// and in the default language, it is "split/".
TEST(SceneFiles, SplitFolderFollowsTheLanguageWithThePlainFolderAsFallback) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / "scenes/study/study.txt", "music = \"a.ogg\",\n");
    TestFolders::Write(folders.Data() / "scenes/study/split/coords.txt", "a.png,1,2\n");
    TestFolders::Write(folders.Data() / "scenes/study/split_fr/coords.txt", "a.png,1,2\n");
    TestFolders::Write(folders.Data() / "scenes/garden/garden.txt", "music = \"a.ogg\",\n");
    TestFolders::Write(folders.Data() / "scenes/garden/split/coords.txt", "a.png,1,2\n");
    // garden's localised folder exists but holds no coords.txt, so garden must fall back.
    TestFolders::Write(folders.Data() / "scenes/garden/split_fr/notes.txt", "no layer list here\n");
    RT50::TStringTable engineTable;
    // The scene files read the language through the core registry's string table, so this one is
    // installed here. Language 1 is expected to select the _fr folders.
    hxCStringTableRT strings(engineTable);
    hxGetCore().stringTable.Set(&strings);
    struct Row {
        int language;
        const char* scene;
        const char* splitFolder;
    };
    const Row rows[] = {
        {0, "study", "scenes/study/split/"},
        {1, "study", "scenes/study/split_fr/"},
        {1, "garden", "scenes/garden/split/"},
    };
    for (const Row& row : rows) {
        strings.SetLanguage(row.language);
        EXPECT_EQ(hxCSceneFiles(row.scene).GetSplitFolder(), row.splitFolder)
            << row.scene << " " << row.language;
    }
    // Cleared so that later tests do not see a table that goes out of scope here.
    hxGetCore().stringTable.Set(nullptr);
}

// Where a chain goes on when a file lost its "ACT<n>NextLev" line: the one scene nothing leads to, never the
// first scene, the scene being left or the map; with two such scenes nothing is guessed.
TEST(SceneFiles, TheSceneNothingLeadsToContinuesABrokenChain) {
    TestFolders folders;
    TestFolders::Write(folders.Data() / "scenes/map/map.lua", "music = \"a.ogg\",\n");
    TestFolders::Write(folders.Data() / "scenes/study/study.txt", "music = \"a.ogg\",\n"); // lost its link
    TestFolders::Write(folders.Data() / "scenes/garden/garden.txt", "ACT2NextLev = scenes/lane/lane.txt,\n");
    TestFolders::Write(folders.Data() / "scenes/lane/lane.txt", "ACT1NextLev = scenes/end/end.txt,\n");
    TestFolders::Write(folders.Data() / "scenes/end/end.txt", "GUI = x.txt,\n");
    // study is the scene being left and the map is excluded. lane and end are targets of NextLev
    // lines, and notes holds no parameter file, which leaves garden as the only candidate.
    TestFolders::Write(folders.Data() / "scenes/notes/readme.md", "a folder without a parameter file\n");
    EXPECT_EQ(hxCSceneFiles::FindSceneNothingLeadsTo("scenes/study/study.txt", "study", "scenes/map/map.lua"),
              "scenes/garden/garden.txt");
    // A second scene that nothing leads to makes the answer ambiguous, so none is given.
    TestFolders::Write(folders.Data() / "scenes/cellar/cellar.txt", "music = \"a.ogg\",\n");
    EXPECT_EQ(hxCSceneFiles::FindSceneNothingLeadsTo("scenes/study/study.txt", "study", "scenes/map/map.lua"),
              "");
}
