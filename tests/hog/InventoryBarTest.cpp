// The inventory bar of the in-game GUI: scrolling stops at both ends, the scroll buttons are enabled only
// while there is somewhere to go, and an inactive bar (the find list showing) scrolls nowhere.
#include <gtest/gtest.h>

#include "core/hxCAttributeSet.h"
#include "entity/EntityTestSupport.h"
#include "entity/hxCSpriteComponent.h"
#include "gui/GuiTestSupport.h"
#include "gui/hxCButton.h"
#include "hog/hxCInventoryBar.h"
#include "play/hxCEntityManager.h"

namespace {

class InventoryBar : public guitest::GuiTest {
  protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        std::string slots;
        for (int slot = 1; slot <= 6; ++slot)
            slots += "Panel { name=\"inv" + std::to_string(slot) +
                     "\" xPos=" + std::to_string(slot * 100 - 350) + " } ";
        window = Open("Panel { name=\"HOGGUI\" " + slots +
                          "Button { name=\"HOGGUIInvScrollLeft\" imageUp=up.png xPos=-400 } "
                          "Button { name=\"HOGGUIInvScrollRight\" imageUp=up.png xPos 400 } }",
                      false);
        manager->AttachPendingWindows();
    }
    hxIEntity* Item(const std::string& name) {
        hxIEntity* entity = entities.CreateEntityInGroup(name, 0, "scenes/shed/split/");
        entities.SetUpEntity(name, "scenes/shed/split/");
        entity->GetComponent<hxCSpriteComponent>()->SetSprite(std::make_shared<FakeSprite>(40, 40));
        return entity;
    }
    bool LeftEnabled() { return Button("HOGGUIInvScrollLeft")->IsEnabled(); }
    bool RightEnabled() { return Button("HOGGUIInvScrollRight")->IsEnabled(); }
    hxCButton* Button(const std::string& name) { return dynamic_cast<hxCButton*>(window->FindByName(name)); }

    EntityTestEnvironment environment;
    hxCAttributeSet parameters;
    hxCEntityManager entities{"scenes/shed/shed.txt", parameters, 1};
    hxCWindow* window = nullptr;
};

TEST_F(InventoryBar, ScrollingStopsAtBothEnds) {
    hxCInventoryBar bar(window);
    ASSERT_EQ(bar.GetSlotCount(), 6u);
    std::vector<hxIEntity*> items;
    for (int i = 1; i <= 8; ++i) {
        items.push_back(Item("INV-thing" + std::to_string(i)));
        bar.AddItem(*items.back());
    }
    // While the find list shows, neither button works.
    EXPECT_FALSE(LeftEnabled());
    EXPECT_FALSE(RightEnabled());
    bar.Show();
    struct Step {
        int scroll;
        int offset;
        bool left, right;
    };
    const Step steps[] = {
        {0, 0, false, true}, {-1, 0, false, true}, // the left end holds
        {1, 1, true, true},  {1, 2, true, false},  // the last item reaches the last slot
        {1, 2, true, false},                       // the right end holds
        {-1, 1, true, true}, {-1, 0, false, true},
    };
    for (const Step& step : steps) {
        bar.Scroll(step.scroll);
        EXPECT_EQ(bar.GetOffset(), step.offset);
        EXPECT_EQ(LeftEnabled(), step.left) << "offset " << bar.GetOffset();
        EXPECT_EQ(RightEnabled(), step.right) << "offset " << bar.GetOffset();
    }
    // The first visible item sits in the first slot; the ones scrolled past are off the screen.
    bar.Scroll(2);
    EXPECT_FALSE(items[0]->GetComponent<hxCSpriteComponent>()->IsInScene());
    EXPECT_TRUE(items[2]->GetComponent<hxCSpriteComponent>()->IsInScene());
    EXPECT_TRUE(items[7]->GetComponent<hxCSpriteComponent>()->IsInScene());
    // Down to six items in six slots: back to the start, nothing to scroll.
    bar.RemoveItem(*items[7]);
    bar.RemoveItem(*items[6]);
    EXPECT_EQ(bar.GetOffset(), 0);
    EXPECT_FALSE(LeftEnabled());
    EXPECT_FALSE(RightEnabled());
    bar.Hide();
    EXPECT_FALSE(items[0]->GetComponent<hxCSpriteComponent>()->IsInScene());
}

} // namespace
