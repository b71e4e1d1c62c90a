/*
 * Tests the scene loader against a fixture scene. hxCSceneFiles finds a scene's parameter file,
 * split folder and layer list from its name, and hxCSceneLoader::LoadLayers turns those layers
 * into entity groups held by an hxCEntityManager. Each test starts a headless engine over the
 * fixtures folder with a scratch user folder, installs its own texture manager and a fresh GUI
 * scene, and tears them down in reverse order. The tests check the loaded groups, which entity
 * answers a point in each sub-scene, and that saving, restoring and saving again gives the same
 * text.
 */
#include "play/hxCSceneLoader.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/hxCAttributeSet.h"
#include "engine/TEngine.h"
#include "engine/TOptions.h"
#include "entity/EntityTestSupport.h"
#include "entity/FncForEachComponent.h"
#include "entity/hxCAttributeComponent.h"
#include "entity/hxCSaveText.h"
#include "entity/hxCSpriteComponent.h"
#include "platform/hxCSceneRT.h"
#include "platform/hxCTextureManager.h"
#include "play/hxCEntityManager.h"

namespace {
// The scene of tests/fixtures/scenes/testscene: a main picture (key with a hit mask, an unlinked cup, a
// common vase, an item whose image is missing, and a line without commas), a 400 x 300 close-up with a ring,
// and a full-screen close-up with two overlapping trees.
class SceneLoaderTest : public testing::Test {
  protected:
    // An ASSERT in SetUp ends the test when the engine fails to start, before anything reaches the
    // core.
    void SetUp() override {
        RT50::TOptions options;
        options.headless = true;
        options.dataDir = std::string(FERNWOOD_SOURCE_DIR) + "/tests/fixtures";
        options.userDir = userFolder.Path().string();
        ASSERT_TRUE(RT50::StartEngine(options));
        hxGetCore().textureManager.Set(&textures);
        scene = NewScene();
        hxSetGuiScene(scene.get());
    }
    // Teardown undoes SetUp in reverse: the GUI scene pointer is cleared before the scene is
    // released, textures are cleared before the manager is uninstalled, and the engine stops last.
    void TearDown() override {
        hxSetGuiScene(nullptr);
        scene.reset();
        textures.ClearLevelTextures();
        hxGetCore().textureManager.Set(nullptr);
        RT50::StopEngine();
    }

    // Loads the layers into the manager; returns what was reported.
    std::string LoadScene(hxCEntityManager& manager, const hxCSceneFiles& files, bool restoring) {
        // Texture pages are loaded before the layers so that their sprites can find pictures; what
        // the loader prints is captured and returned for the tests to search.
        testing::internal::CaptureStdout();
        files.LoadTexturePages();
        hxCSceneLoader::LoadLayers(files.ReadLayerList(), files.GetSplitFolder(), manager, restoring);
        return testing::internal::GetCapturedStdout();
    }
    // Gives "none" for a null entity, so a point that hits nothing still compares as a string.
    static std::string NameOf(const hxIEntity* entity) {
        return entity == nullptr ? "none" : entity->GetComponent<hxCAttributeComponent>()->GetString("name");
    }
    // Uses at() so a wrong group or index throws instead of reading out of range.
    static hxIEntity& At(hxCEntityManager& manager, size_t group, size_t index) {
        return *manager.GetGroups().at(group).entities.at(index);
    }

    fernwood_test::ScratchFolder userFolder{"fernwood-entity"};
    hxCTextureManager textures;
    std::shared_ptr<hxCSceneRT> scene;
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
};
} // namespace

// The parameter file is derived from the name as scenes/<name>/<name>.txt. For a scene that does
// not exist the .lua path is given instead, and its layer list is empty.
TEST_F(SceneLoaderTest, FindsTheSceneFiles) {
    hxCSceneFiles files("testscene");
    EXPECT_EQ(files.GetParameterFile(), "scenes/testscene/testscene.txt");
    EXPECT_EQ(files.GetSplitFolder(), "scenes/testscene/split/");
    files.LoadParameters(parameters);
    EXPECT_EQ(parameters.GetString("music"), "audio/music/test.ogg");
    EXPECT_EQ(parameters.GetString("ACT1NextLev"), "harbour");

    hxCSceneFiles missing("nosuchscene");
    EXPECT_EQ(missing.GetParameterFile(), "scenes/nosuchscene/nosuchscene.lua");
    EXPECT_TRUE(missing.ReadLayerList().empty());
}

// A line without a comma and a missing picture are reported, but loading goes on: the ghost is
// still made, at y 700, without its picture.
TEST_F(SceneLoaderTest, LoadsLayersIntoGroupsAndResolvesClicks) {
    hxCSceneFiles files("testscene");
    hxCEntityManager manager(files.GetParameterFile(), parameters, 1);
    std::string reported = LoadScene(manager, files, false);
    EXPECT_NE(reported.find("scenes/testscene/split/coords.txt line 6: no comma"), std::string::npos)
        << reported;
    EXPECT_NE(reported.find("HDN-ghost.png"), std::string::npos) << reported;

    const auto& groups = manager.GetGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].entities.size(), 5u);
    EXPECT_EQ(groups[1].entities.size(), 2u);
    EXPECT_EQ(groups[2].entities.size(), 3u);
    hxIEntity& vase = At(manager, 0, 3);
    EXPECT_EQ(NameOf(&vase), "vase");
    EXPECT_TRUE(vase.GetComponent<hxCAttributeComponent>()->GetBool("cmnTex"));
    EXPECT_EQ(vase.GetComponent<hxCSpriteComponent>()->GetSprite()->GetHeight(), 80); // from common/vase.png
    EXPECT_EQ(NameOf(&At(manager, 0, 4)), "HDN-ghost"); // made without its picture
    EXPECT_EQ(At(manager, 0, 4).GetComponent<hxCSpriteComponent>()->GetPosition().y, 700);

    // Every entity reacts to the pointer, standing in for the hidden-object components.
    for (const hxCSceneGroup& group : groups)
        for (const auto& entity : group.entities)
            entity->AddComponent(ClickableComponent::TypeId());

    manager.EnterCurrentScene();
    // The key answers only inside its hit mask; at (180, 200) the point falls through to the
    // background.
    EXPECT_EQ(NameOf(manager.GetEntityUnderPoint({215, 200}, 1, nullptr)), "HDN-key");
    EXPECT_EQ(NameOf(manager.GetEntityUnderPoint({180, 200}, 1, nullptr)),
              "Background"); // outside its hit mask
    EXPECT_EQ(NameOf(manager.GetEntityUnderPoint({500, 300}, 1, nullptr)),
              "Background"); // the cup is unlinked
    EXPECT_EQ(NameOf(manager.GetEntityUnderPoint({900, 400}, 1, nullptr)), "vase");

    manager.SetCurrentGroupId(1);
    // The main picture stays in the scene under the close-up, but only group 1's entities answer
    // points.
    manager.EnterCurrentScene(); // the small close-up is drawn over the main picture
    EXPECT_TRUE(At(manager, 0, 0).GetComponent<hxCSpriteComponent>()->IsInScene());
    EXPECT_EQ(NameOf(manager.GetEntityUnderPoint({690, 390}, 1, nullptr)), "HDN-ring");
    // At (800, 384), inside the close-up, its first entity answers.
    EXPECT_EQ(manager.GetEntityUnderPoint({800, 384}, 1, nullptr), &At(manager, 1, 0));
    EXPECT_EQ(manager.GetEntityUnderPoint({200, 200}, 1, nullptr), nullptr); // the key is not in this group

    manager.SetCurrentGroupId(2);
    manager.EnterCurrentScene();
    // Where the two trees overlap, the later one answers.
    EXPECT_EQ(manager.GetEntityUnderPoint({320, 300}, 1, nullptr), &At(manager, 2, 2)); // the upper tree
    EXPECT_EQ(manager.GetEntityUnderPoint({270, 300}, 1, nullptr), &At(manager, 2, 1));
}

TEST_F(SceneLoaderTest, ARestoredSceneSavesTheSameText) {
    hxCSceneFiles files("testscene");
    files.LoadParameters(parameters);
    hxCEntityManager manager(files.GetParameterFile(), parameters, 1);
    manager.ReadNextLevelTable();
    LoadScene(manager, files, false);
    // This move is the one change the save must carry over.
    At(manager, 2, 2).GetComponent<hxCSpriteComponent>()->SetPosition(345, 310); // moved during play
    hxCSaveText saved;
    manager.Save(saved);

    hxCEntityManager restored(files.GetParameterFile(), parameters, 1);
    hxCSaveText reading(saved.GetText());
    restored.Load(reading);
    // State is loaded from the save text first; the layers are then loaded with restoring set, and
    // every component's post-load runs last.
    LoadScene(restored, files, true);
    FncComponentPostLoad postLoad;
    restored.ForEachEntityComponent(postLoad);

    ASSERT_EQ(restored.GetGroups().size(), 3u);
    for (size_t group = 0; group < 3; ++group)
        EXPECT_EQ(restored.GetGroups()[group].entities.size(), manager.GetGroups()[group].entities.size());
    auto* tree = At(restored, 2, 2).GetComponent<hxCSpriteComponent>();
    ASSERT_NE(tree->GetSprite(), nullptr);
    // The scene position stays at 340 while the sprite shows the saved 345.
    EXPECT_EQ(tree->GetScenePosition().x, 340);
    EXPECT_EQ(tree->GetSprite()->GetPosition().x, 345);
    // The ACT1NextLev value, read into the next-level table, comes back through the save.
    EXPECT_EQ(restored.GetLevelVariables().at("ACT1NextLev"), "harbour");
    hxCSaveText again;
    restored.Save(again);
    // A second save of the restored scene must match the first save character for character.
    EXPECT_EQ(again.GetText(), saved.GetText());
}
