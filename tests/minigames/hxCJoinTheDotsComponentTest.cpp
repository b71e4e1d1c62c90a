// Join the dots: the order of the dots, masks, the blink of a wrong click with and without full reset, X
// dots, silence and a restored level.

#include "minigames/hxCJoinTheDotsComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"

namespace {

using minigametest::MiniGameTest;

class JoinTheDotsTest : public MiniGameTest {
  protected:
    void MakeDots() {
        for (int index = 1; index <= 4; ++index) {
            const std::string number = "0" + std::to_string(index);
            dots.push_back(Add("JTD-" + number, 100 * index, 100));
            masks.push_back(Add("MASK " + number, 100 * index, 300));
        }
        StartLevel();
    }
    hxCJoinTheDotsComponent& Dot(hxIEntity* entity) {
        return *entity->GetComponent<hxCJoinTheDotsComponent>();
    }
    void Frame(uint32_t elapsedMs) {
        FncComponentUpdate update(elapsedMs);
        Manager().ForEachEntityComponent(update);
    }
    std::vector<hxIEntity*> dots;
    std::vector<hxIEntity*> masks;
};

TEST_F(JoinTheDotsTest, DotsJoinFromTheLastListedToTheFirst) {
    MakeDots();
    EXPECT_EQ(Dot(dots[0]).GetMask(), masks[0]);
    for (int index = 3; index >= 0; --index) {
        EXPECT_TRUE(Controller().Select(*dots[index])) << index;
        EXPECT_FALSE(SpriteOf(dots[index]).state.visible);
        EXPECT_FALSE(SpriteOf(masks[index]).state.visible);
    }
    for (hxIEntity* dot : dots)
        EXPECT_TRUE(Dot(dot).IsSolved());
}

TEST_F(JoinTheDotsTest, AWrongClickBlinksForASecondThenIsUndone) {
    MakeDots();
    ASSERT_TRUE(Controller().Select(*dots[3]));
    EXPECT_FALSE(Controller().Select(*dots[0]));
    EXPECT_TRUE(Dot(dots[0]).IsJoined());
    EXPECT_EQ(Dot(dots[0]).GetTimer(), 1000);
    // A click during the blink is refused.
    EXPECT_FALSE(Controller().Select(*dots[2]));
    EXPECT_FALSE(Dot(dots[2]).IsJoined());
    const std::pair<uint32_t, bool> blink[] = {{100, true}, {300, false}, {250, true}, {300, false}};
    for (const auto& [elapsed, visible] : blink) {
        Frame(elapsed);
        EXPECT_EQ(SpriteOf(dots[0]).state.visible, visible) << Dot(dots[0]).GetTimer();
        EXPECT_EQ(SpriteOf(masks[0]).state.visible, visible);
    }
    Frame(100);
    EXPECT_FALSE(Dot(dots[0]).IsJoined());
    EXPECT_TRUE(SpriteOf(dots[0]).state.visible);
    EXPECT_TRUE(Dot(dots[3]).IsJoined()); // without full reset the others stay
}

TEST_F(JoinTheDotsTest, WithFullResetAWrongClickUndoesEveryDot) {
    parameters.Set("FullReset", "1");
    MakeDots();
    Controller().Select(*dots[3]);
    Controller().Select(*dots[2]);
    Controller().Select(*dots[0]);
    Frame(1000);
    for (hxIEntity* dot : dots)
        EXPECT_FALSE(Dot(dot).IsJoined());
    EXPECT_TRUE(SpriteOf(dots[3]).state.visible);
}

TEST_F(JoinTheDotsTest, XDotsJoinWhenEveryOtherDotIs) {
    hxIEntity* x = Add("JTD-X1", 50, 100);
    hxIEntity* first = Add("JTD-01", 100, 100);
    hxIEntity* second = Add("JTD-02", 200, 100);
    StartLevel();
    EXPECT_FALSE(Controller().Select(*x)); // an X dot is never next
    Frame(1000);
    EXPECT_FALSE(Dot(x).IsJoined());
    EXPECT_TRUE(Controller().Select(*second));
    EXPECT_FALSE(Dot(x).IsJoined());
    EXPECT_TRUE(Controller().Select(*first));
    EXPECT_TRUE(Dot(x).IsJoined());
}

TEST_F(JoinTheDotsTest, NoSfxSilencesTheDots) {
    parameters.Set("noSFX", "1");
    MakeDots();
    EXPECT_TRUE(Dot(dots[0]).IsSilent());
}

// A wrong click plays the dot's animation; once the dot is undone its animation is back at its first frame
// and out of the picture, so the next join plays it from the start.
TEST_F(JoinTheDotsTest, AnUndoneDotsAnimationStartsAgainFromTheBeginning) {
    MakeDots();
    std::shared_ptr<minigametest::FakeAnimation> animation = GiveAnimation(dots[0]);
    EXPECT_FALSE(Controller().Select(*dots[0]));
    EXPECT_TRUE(animation->inScene);
    Frame(1000);
    EXPECT_FALSE(Dot(dots[0]).IsJoined());
    EXPECT_FALSE(animation->inScene);
    EXPECT_EQ(animation->restarts, 1);
    // Entering the sub-scene shows an unjoined dot the same way.
    Controller().Enter(*Manager().GetCurrentGroup());
    EXPECT_EQ(animation->restarts, 2);
    EXPECT_FALSE(animation->inScene);
}

TEST_F(JoinTheDotsTest, ARestoredLevelHidesItsJoinedDotsOnEnter) {
    MakeDots();
    Controller().Select(*dots[3]);
    Controller().Select(*dots[2]);
    Controller().Select(*dots[0]); // blinking: not saved
    SaveAndReload(false);
    StartLevel(true);
    Controller().Enter(*Manager().GetCurrentGroup());
    hxIEntity* joined = Manager().FindEntityByName("JTD-03");
    EXPECT_TRUE(Dot(joined).IsJoined());
    EXPECT_FALSE(SpriteOf(joined).state.visible);
    EXPECT_FALSE(SpriteOf(Manager().FindEntityByName("MASK 03")).state.visible);
    EXPECT_TRUE(SpriteOf(Manager().FindEntityByName("JTD-02")).state.visible);
    // A dot saved while it blinked for a wrong click comes back not joined.
    EXPECT_FALSE(Dot(Manager().FindEntityByName("JTD-01")).IsJoined());
    EXPECT_TRUE(SpriteOf(Manager().FindEntityByName("JTD-01")).state.visible);
    EXPECT_TRUE(Controller().Select(*Manager().FindEntityByName("JTD-02")));
}

} // namespace
