// The in-game bar with a scene behind it: combining two items in the hand, an instant tool going back to its
// place, pending items handed over one screen at a time in the order of the group, the find list built
// again for a group entered again, and the roll-over name of the bar's item under the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hxCCursorManager.h"
#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCPanel.h"
#include "gui/hxCTextBox.h"
#include "hog/hxCCollectableComponent.h"
#include "hog/hxCGUI.h"
#include "hog/hxCInstantToolComponent.h"
#include "hog/hxCInventoryComponent.h"
#include "platform/hxICursor.h"
#include "play/hxCEntityManager.h"
#include "play/hxCHeldItemController.h"

namespace {

// The bar: three list lines, four inventory slots along y = 700 and the inventory panel (a layout's positions
// are offsets from the centre of what holds them: the screen's, then the bar's at (683, 684)).
const char* const kBarLayout = R"(
hxCHOGGUI {
    name "HOGGUI"
    xPos 0
    yPos 300
    Panel { name "HOGGUIInvPanel" fadeAlphaPercentage 100 width 600 height 80 xPos 0 yPos 16 }
    TextBox { name "item1" lineSize 20 xPos=-583 yPos 16 }
    TextBox { name "item2" lineSize 20 xPos=-483 yPos 16 }
    TextBox { name "item3" lineSize 20 xPos=-383 yPos 16 }
    Panel { name "inv1" xPos=-183 yPos 16 }
    Panel { name "inv2" xPos=-83 yPos 16 }
    Panel { name "inv3" xPos 17 yPos 16 }
    Panel { name "inv4" xPos 117 yPos 16 }
})";
const hxSPoint kSlots[] = {{500, 700}, {600, 700}, {700, 700}, {800, 700}};

class HandAndList : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        files["gui/layouts/game/hogGUI.txt"] = kBarLayout;
        files[hxCCursorManager::kRollOverLayout] =
            "Panel { name \"rollOverDialogue\" layer 20 image=rollover.png TextBox { name \"rollOverText\" "
            "text \"empty\" } }";
        testing::internal::CaptureStdout();
        gui = std::make_unique<hxCGUI>("gui/layouts/game/hogGUI.txt", nullptr, settings);
        testing::internal::GetCapturedStdout();
        entities.SetGUI(gui.get());
    }
    void TearDown() override {
        entities.SetGUI(nullptr);
        gui.reset();
        guitest::GuiTest::TearDown();
    }
    // A layer of the main picture: a 40 x 40 box at (x, y), or the screen for the background.
    hxIEntity* Layer(const std::string& name, int x, int y) {
        hxIEntity* entity = entities.CreateEntityInGroup(name, 0, "scenes/shed/split/");
        entities.SetUpEntity(name, "scenes/shed/split/");
        auto* picture = entity->GetComponent<hxCSpriteComponent>();
        const bool background = name == "Background"; // the whole screen, so the view stays at 1:1
        picture->SetSprite(std::make_shared<FakeSprite>(background ? 1366 : 40, background ? 768 : 40));
        picture->SetPosition(x, y);
        return entity;
    }
    // An inventory item received with nothing on the list: it goes to the bar.
    hxIEntity* Receive(const std::string& name) {
        hxIEntity* found = Layer(name, 2000, 2000);
        hand().PickUp(*found);
        hxIEntity* item = hand().GetInventory().back().get();
        item->GetComponent<hxCSpriteComponent>()->SetSprite(std::make_shared<FakeSprite>(40, 40));
        hand().RefreshBar();
        return item;
    }
    hxCHeldItemController& hand() { return entities.GetHeldItems(); }
    static std::string NameOf(const hxIEntity& entity) {
        return entity.GetComponent<hxCAttributeComponent>()->GetString("name");
    }
    static bool InScene(const hxIEntity& entity) {
        return entity.GetComponent<hxCSpriteComponent>()->IsInScene();
    }
    static bool Collected(const hxIEntity& entity) {
        for (hxIMouseOverComponent* component : entity.GetMouseOverComponents())
            if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                return collectable->IsCollected();
        return false;
    }
    void Click(const hxSPoint& point) {
        testing::internal::CaptureStdout();
        entities.OnMouseUp(point);
        output += testing::internal::GetCapturedStdout();
    }

    hxCAttributeSet settings;
    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager entities{"scenes/shed/shed.txt", parameters, 1};
    std::unique_ptr<hxCGUI> gui;
    hxICursorControl noCursor; // put back when a test's cursor manager goes
    std::string output;        // what the clicks printed
};

// Holding one item and clicking another on the bar: the one that fits the other is used on it and leaves
// the bar, the hand empties, and no picture of the used item stays behind in the scene.
TEST_F(HandAndList, CombiningUsesTheItemThatFitsAndEmptiesTheHand) {
    struct Case {
        const char* held;
        const char* clicked;
        bool combines;
        const char* usedName;  // the item used up, or none
        const char* otherName; // the other item's name afterwards
    };
    const Case cases[] = {
        {"INV-hook", "INV-hook-rope", true, "INV-hook", "INV-rope"},
        {"INV-hook-rope", "INV-hook", true, "INV-hook", "INV-rope"},
        {"INV-hook", "INV-saw", false, nullptr, "INV-saw"},
    };
    Layer("Background", 683, 384);
    entities.EnterCurrentScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " on " + c.clicked);
        const size_t first = hand().GetInventory().size();
        Receive(c.held);
        Receive(c.clicked);
        hxIEntity* held = hand().GetInventory()[first].get();
        hxIEntity* clicked = hand().GetInventory()[first + 1].get();
        const size_t onBar = gui->GetInventoryBar().GetItemCount();
        ASSERT_TRUE(hand().ClickOnBar(kSlots[onBar - 2]));
        ASSERT_EQ(hand().GetHeldItem(), held);
        EXPECT_TRUE(hand().ClickOnBar(kSlots[onBar - 1]));
        if (!c.combines) {
            EXPECT_EQ(hand().GetHeldItem(), held) << "nothing combines: the item stays in the hand";
            hand().ReturnHeldItem();
            continue;
        }
        EXPECT_EQ(hand().GetHeldItem(), nullptr);
        hxIEntity* used = NameOf(*held) == c.usedName ? held : clicked;
        hxIEntity* other = used == held ? clicked : held;
        EXPECT_TRUE(used->GetComponent<hxCInventoryComponent>()->IsUsed());
        EXPECT_FALSE(InScene(*used)) << "the used item's picture is gone";
        EXPECT_EQ(NameOf(*other), c.otherName);
        EXPECT_TRUE(InScene(*other)) << "the other item is on the bar";
        EXPECT_EQ(gui->GetInventoryBar().GetItemCount(), onBar - 1);
    }
}

// An instant tool goes into the hand when clicked and back to its place when the click finds no lock.
TEST_F(HandAndList, AnInstantToolNotUsedGoesBackToItsPlace) {
    Layer("Background", 683, 384);
    Layer("HDN-pen", 1100, 300);
    hxIEntity* saw = Layer("INS-saw", 300, 300);
    entities.EnterCurrentScene();
    Click({300, 300});
    hxIEntity* held = hand().GetHeldItem();
    ASSERT_NE(held, nullptr) << output;
    EXPECT_NE(held->GetComponent<hxCInstantToolComponent>(), nullptr);
    const auto& picture = saw->GetComponent<hxCSpriteComponent>()->GetSprite();
    EXPECT_FALSE(picture->IsVisible()) << "the tool is in the hand, not in its place";
    EXPECT_EQ(hand().GetInventory().size(), 1u) << "the tool's copy is in the hand";
    Click({900, 200}); // nothing useful there
    EXPECT_EQ(hand().GetHeldItem(), nullptr);
    EXPECT_TRUE(hand().GetInventory().empty()) << "the copy is gone";
    EXPECT_TRUE(picture->IsVisible()) << "the tool is back in its place";
    EXPECT_FALSE(Collected(*saw)) << "the tool can be taken again";
    Click({300, 300});
    EXPECT_NE(hand().GetHeldItem(), nullptr);
}

// Items found while the list shows wait; at the round's end each gets its own screen, in the order of the
// group's entities, the next one only after the previous screen was closed.
TEST_F(HandAndList, PendingItemsAreHandedOverOneScreenAtATimeInTheGroupsOrder) {
    files[hxCHeldItemController::kCollectInventoryLayout] =
        "hxCHOGCollectInventoryScreen { name \"CollectInventoryWindow\" }";
    Layer("Background", 683, 384);
    Layer("HDN-pen", 1100, 300);
    std::vector<hxIEntity*> found;
    for (const char* name : {"INV-rope", "INV-key", "INV-map"})
        found.push_back(Layer(name, 200 + 100 * static_cast<int>(found.size()), 300));
    entities.EnterCurrentScene();
    for (int index : {2, 0, 1}) // found in another order than the group's
        Click({200 + 100 * index, 300});
    EXPECT_EQ(hand().GetPending().size(), 3u);
    EXPECT_TRUE(hand().GetInventory().empty());
    std::vector<std::string> shown;
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 20 && shown.size() < 4; ++frame) {
        const bool done = hand().HandOverStep(0);
        manager->AttachPendingWindows();
        hxCWindow* screen = manager->FindWindowNamed(hxCHeldItemController::kCollectInventoryWindow);
        if (done) {
            shown.push_back("done");
            break;
        }
        if (screen != nullptr && shown.size() < hand().GetInventory().size()) {
            shown.push_back(NameOf(*hand().GetInventory().back()));
            manager->RequestClose(screen, false); // the player closes it
            manager->UpdateGui(16);
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, (std::vector<std::string>{"INV-rope", "INV-key", "INV-map", "done"}));
}

// A group entered again builds its list afresh: every copy of a kind is counted before the found ones are
// taken off, so the count goes down from the number of copies and a kind found in full is struck through.
TEST_F(HandAndList, AGroupEnteredAgainCountsItsFoundCopiesDown) {
    struct Case {
        std::vector<bool> coinsFound;
        const char* text;
        int remaining;
    };
    const Case cases[] = {
        {{false, false, false}, "coin(3)", 3}, {{true, false, false}, "coin(2)", 2},
        {{false, true, true}, "coin", 1},      {{true, true, false}, "coin", 1},
        {{true, true, true}, "coin", 0},
    };
    Layer("Background", 683, 384);
    std::vector<hxIEntity*> coins;
    for (int copy = 0; copy < 3; ++copy)
        coins.push_back(Layer("HDN-coin", 200 + 100 * copy, 300));
    Layer("REQ-pen", 1100, 300);
    for (const Case& c : cases) {
        for (size_t copy = 0; copy < coins.size(); ++copy)
            for (hxIMouseOverComponent* component : coins[copy]->GetMouseOverComponents())
                if (auto* collectable = dynamic_cast<hxCCollectableComponent*>(component))
                    collectable->SetCollected(c.coinsFound[copy]);
        entities.EnterCurrentScene();
        auto* line = dynamic_cast<hxCTextBox*>(gui->GetWindow()->FindByName("item1"));
        EXPECT_EQ(line->GetText(), c.text) << c.remaining;
        EXPECT_EQ(gui->GetFindList().GetRemaining("coin"), c.remaining);
    }
}

// A cursor that records only its kind.
class KindCursor : public hxICursor {
  public:
    void LoadCursors() override {}
    void SetKind(unsigned kind, unsigned variant) override { current = kind + variant; }
    void SetPosition(hxSPoint) override {}
    void ShowSystemPointer() override {}
    unsigned GetKind() override { return current; }
    void Update(int) override {}
    void Draw() override {}
    void SetSoftwareMode(bool) override {}
    unsigned current = 0;
};

// The name of the bar's item under the pointer floats 55 pixels above the item, placed by the cursor
// manager alone: the pointer moving over the bar's window neither moves nor hides it; taking the item into
// the hand does.
TEST_F(HandAndList, TheRollOverNameFloatsAboveTheItemUnderThePointer) {
    hxCCursorManager cursors(
        std::make_shared<KindCursor>(), [] { return uint64_t{1000}; }, [] { return true; });
    entities.SetCursorControl(&cursors);
    Layer("Background", 683, 384);
    entities.EnterCurrentScene();
    Receive("INV-key");
    hxCWindow* rollOver = manager->FindWindowNamed("rollOverDialogue");
    ASSERT_NE(rollOver, nullptr);
    auto shown = [rollOver] {
        return guitest::Fake(dynamic_cast<hxCPanel*>(rollOver)->GetSprite())->state.inScene;
    };
    EXPECT_FALSE(shown());
    const hxSPoint pointer{kSlots[0].x + 10, kSlots[0].y + 5};
    entities.OnMouseMove(pointer);
    manager->OnMouseMove(pointer);
    EXPECT_TRUE(shown());
    EXPECT_EQ(rollOver->GetPosition().x, kSlots[0].x);
    EXPECT_EQ(rollOver->GetPosition().y, kSlots[0].y - hxCCursorManager::kRollOverHeightAbove);
    ASSERT_TRUE(hand().ClickOnBar(pointer));
    entities.OnMouseMove(pointer);
    manager->OnMouseMove(pointer);
    EXPECT_FALSE(shown()) << "a held item shows no name";
    entities.SetCursorControl(&noCursor);
}

} // namespace
