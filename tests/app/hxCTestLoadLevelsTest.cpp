// The scene list of the unattended level-loading run: the act chain from the first scene, or the scene
// folders when they are more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/hxCTestLoadLevels.h"
#include "engine/TFile.h"

using namespace fernwood_test;

namespace {
class LevelList : public ::testing::Test {
  protected:
    LevelList() : scratch("fernwood-level-list"), savedDataFolder(RT50::GetDataFolder()) {
        RT50::SetDataFolder(scratch.Path().string());
        scratch.Write("appSettings.txt", "firstScene = scenes\\hub\\hub-ACT1.txt,\n");
        // hub (act 1) -> a -> hub (act 2) -> b: the hub is visited twice, its second visit uses ACT2NextLev.
        Scene("hub", "ACT1NextLev = scenes/a/a.txt,\nACT2NextLev = b-ACT1,\n");
        Scene("a", "ACT1NextLev = scenes/hub/hub-ACT2.txt,\n");
        Scene("b", "ACT1NextLev = highScoreScreen,\n");
        Scene("jig_box", "");
    }
    ~LevelList() override { RT50::SetDataFolder(savedDataFolder); }

    void Scene(const std::string& name, const std::string& parameters) {
        scratch.Write("scenes/" + name + "/" + name + ".txt", parameters);
        scratch.Write("scenes/" + name + "/split/coords.txt", "Background.png,683,384\n");
    }

    ScratchFolder scratch;
    std::string savedDataFolder;
};
} // namespace

TEST_F(LevelList, FollowsTheActChainOnceThroughEachScene) {
    EXPECT_EQ(hxCTestLoadLevels::LevelList(""), (std::vector<std::string>{"hub", "a", "b"}));
}

TEST_F(LevelList, TakesTheSceneFoldersWhenTheChainMissesSome) {
    Scene("map_only", ""); // reached only from a map: not on the chain
    scratch.Write("scenes/prs_cards/prs_cards.lua", "");
    Scene("rot_wheel", ""); // mini-games of every kind are left out
    EXPECT_EQ(hxCTestLoadLevels::LevelList(""), (std::vector<std::string>{"a", "b", "hub", "map_only"}));
}
