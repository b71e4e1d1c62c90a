// The tutorial: its steps come in the order of their names, one at a time while the step's target is in
// view; while a step is active only a click on its target is taken (and completes the step) and the pointer
// reacts to nothing else; completed targets are not shown again; quitting frees every click; players in the
// harder mode never see a step.
#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSpriteComponent.h"
#include "entity/hxICursorControl.h"
#include "hog/hxCCollectableComponent.h"
#include "play/hxCEntityManager.h"
#include "play/hxCTutorialManager.h"

namespace {

class Tutorial : public testing::Test {
  protected:
    // A layer of group groupId whose picture is a 100 x 100 box at (x, 300).
    hxIEntity* Layer(const std::string& layerName, int32_t groupId, int x) {
        hxIEntity* entity = manager.CreateEntityInGroup(layerName, groupId, "scenes/den/split/");
        manager.SetUpEntity(layerName, "scenes/den/split/");
        if (auto* picture = entity->GetComponent<hxCSpriteComponent>()) {
            picture->SetSprite(std::make_shared<FakeSprite>());
            picture->SetPosition(x, 300);
        }
        return entity;
    }
    // The den: a cup, the key and the map, and the two steps listed map first.
    void BuildDen(int32_t mapGroup = 0) {
        Layer("Background", 0, 2000);
        cup = Layer("REQ-cup", 0, 100);
        key = Layer("REQ-key", 0, 300);
        Layer("TUT02-INV-map", 0, 700);
        Layer("TUT01-REQ-key", 0, 900);
        if (mapGroup != 0)
            Layer("Background", mapGroup, 2000);
        map = Layer("INV-map", mapGroup, 500);
        testing::internal::CaptureStdout();
        Tutor().SetUp(manager.GetGroupsForPlay());
        manager.EnterCurrentScene();
        Show();
    }
    // Two updates: the step's picture and dialogue, then its text.
    void Show() {
        Tutor().Update(16);
        Tutor().Update(16);
    }
    void Click(int x) {
        manager.OnMouseUp({x, 300});
        Show();
    }
    static bool Collected(hxIEntity* entity) {
        for (hxIMouseOverComponent* component : entity->GetMouseOverComponents())
            if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                return collectable->IsCollected();
        return false;
    }
    std::string CurrentStep() {
        const auto& steps = Tutor().GetSteps();
        return steps.empty() ? "" : steps.front()->GetComponent<hxCAttributeComponent>()->GetString("name");
    }
    hxCTutorialManager& Tutor() { return manager.GetTutorial(); }
    void TearDown() override { testing::internal::GetCapturedStdout(); }

    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager manager{"scenes/den/den.txt", parameters, 1};
    hxIEntity* cup = nullptr;
    hxIEntity* key = nullptr;
    hxIEntity* map = nullptr;
};

TEST_F(Tutorial, OnlyTheCurrentTargetTakesClicksStepByStep) {
    BuildDen();
    ASSERT_EQ(CurrentStep(), "TUT01-REQ-key") << "steps go by name, not by layer order";
    EXPECT_TRUE(Tutor().IsEnabled());
    struct Row {
        const char* what;
        int x;
        bool pointerReacts; // the cursor may show what lies under the pointer
        bool cupFound, keyFound, mapFound;
        const char* stepAfter;
    };
    const Row rows[] = {
        {"the cup, not the target", 100, false, false, false, false, "TUT01-REQ-key"},
        {"the step's own arrow", 900, false, false, false, false, "TUT01-REQ-key"},
        {"the next step's target", 500, false, false, false, false, "TUT01-REQ-key"},
        {"the target: found, next step", 300, true, false, true, false, "TUT02-INV-map"},
        {"the cup, still not the target", 100, false, false, true, false, "TUT02-INV-map"},
        {"the second target: the tutorial ends", 500, true, false, true, true, ""},
        {"the cup, now free", 100, true, true, true, true, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Tutor().AllowsPointerOn(manager.GetEntityUnderPoint({row.x, 300}, 1, nullptr)),
                  row.pointerReacts)
            << row.what;
        Click(row.x);
        EXPECT_EQ(Collected(cup), row.cupFound) << row.what;
        EXPECT_EQ(Collected(key), row.keyFound) << row.what;
        EXPECT_EQ(Collected(map), row.mapFound) << row.what;
        EXPECT_EQ(CurrentStep(), row.stepAfter) << row.what;
    }
    EXPECT_EQ(Tutor().GetSeen(), "REQ-key INV-map");
    EXPECT_FALSE(Tutor().IsEnabled());
}

// A cursor control that remembers the entity the cursor last showed; none for the default cursor.
struct PointerRecord : hxICursorControl {
    void ShowEntityCursor(hxIEntity* entity) override { shown = entity; }
    void ResetCursor() override { shown = nullptr; }
    hxIEntity* shown = nullptr;
};

// While a step is active the cursor answers its target alone: another entity leaves the cursor as it is,
// the bare picture gives the default cursor back.
TEST_F(Tutorial, ThePointerOffTheTargetGivesTheDefaultCursorBack) {
    PointerRecord pointer;
    manager.SetCursorControl(&pointer);
    BuildDen();
    struct Row {
        const char* what;
        int x;
        hxIEntity** shown; // what the cursor shows afterwards; none: the default
    };
    const Row rows[] = {
        {"the target", 300, &key},
        {"the cup, not the target", 100, &key},
        {"the bare picture", 1500, nullptr},
        {"the target again", 300, &key},
    };
    for (const Row& row : rows) {
        manager.OnMouseMove({row.x, 300});
        EXPECT_EQ(pointer.shown, row.shown != nullptr ? *row.shown : nullptr) << row.what;
    }
    static hxICursorControl none;
    manager.SetCursorControl(&none);
}

TEST_F(Tutorial, AStepWaitsForItsTargetsGroup) {
    BuildDen(1);
    Click(300); // the key step is done; the map lies in the close-up
    EXPECT_EQ(CurrentStep(), "TUT02-INV-map");
    EXPECT_FALSE(Tutor().IsEnabled());
    Click(100);
    EXPECT_TRUE(Collected(cup)) << "no step active in this view: clicks are free";
    manager.ChangeGroup(1);
    EXPECT_TRUE(Tutor().IsEnabled());
}

TEST_F(Tutorial, SeenTargetsAreSkippedAndQuittingFreesEveryClick) {
    BuildDen();
    Click(300);
    // The level starts again: the seen key's step is dropped without being shown.
    Tutor().SetUp(manager.GetGroupsForPlay());
    manager.EnterCurrentScene();
    EXPECT_EQ(CurrentStep(), "TUT02-INV-map");
    Tutor().Quit();
    EXPECT_TRUE(Tutor().IsSkipped());
    EXPECT_FALSE(Tutor().IsEnabled());
    Click(100);
    EXPECT_TRUE(Collected(cup));
}

TEST_F(Tutorial, HarderModeShowsNoStep) {
    Tutor().SetCasualMode(false);
    BuildDen();
    EXPECT_FALSE(Tutor().IsEnabled());
    Click(100);
    EXPECT_TRUE(Collected(cup));
    for (const char* step : {"TUT01-REQ-key", "TUT02-INV-map"})
        EXPECT_FALSE(manager.FindEntityByName(step)->GetComponent<hxCSpriteComponent>()->IsInScene()) << step;
}

TEST(TutorialNames, TargetsAndTextKeysComeFromTheStepsName) {
    EXPECT_EQ(hxCTutorialManager::TargetName("TUT01-REQ-key"), "REQ-key");
    EXPECT_EQ(hxCTutorialManager::TextKey("TUT01-REQ-key"), "tutorial-REQ-key");
    EXPECT_EQ(hxCTutorialManager::TargetName("TUT"), "");
}

} // namespace
