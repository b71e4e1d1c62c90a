// Pairs: turning cards, matching, blinking and turning down, refused clicks and a restored level.

#include "minigames/hxCPairsComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"
#include "minigames/hxCMinigameSparkleComponent.h"

namespace {

using minigametest::MiniGameTest;

// Deal lays four cards 200 pixels apart, with the pairs interleaved so that no card sits next to
// its partner.
class PairsTest : public MiniGameTest {
  protected:
    void Deal() {
        owl1 = Add("PRS-owl1", 100, 100);
        key1 = Add("PRS-key1", 300, 100);
        owl2 = Add("PRS-owl2", 500, 100);
        key2 = Add("PRS-key2", 700, 100);
        StartLevel();
    }
    hxCPairsComponent& Card(hxIEntity* entity) { return *entity->GetComponent<hxCPairsComponent>(); }
    // Frame runs the update for every component with the given elapsed time, which is what counts
    // the cards' timers down.
    void Frame(uint32_t elapsedMs) {
        FncComponentUpdate update(elapsedMs);
        Manager().ForEachEntityComponent(update);
    }
    hxIEntity* owl1 = nullptr;
    hxIEntity* key1 = nullptr;
    hxIEntity* owl2 = nullptr;
    hxIEntity* key2 = nullptr;
};

// Pairing compares names with the last character dropped. "PRS-key1" and "PRS-key2" both give
// "PRS-key", but "PRS-keys1" gives "PRS-keys". The entities are built straight from the factory
// with their name attribute set, outside any level.
TEST(PairsRule, NamesPairWithoutTheirLastCharacter) {
    EntityTestEnvironment environment;
    hxCHOGEntityFactory factory;
    auto make = [&factory](const std::string& name) {
        auto entity = factory.CreateEntityFromName(name);
        entity->GetComponent<hxCAttributeComponent>()->AddString("name", name, true);
        return entity;
    };
    EXPECT_TRUE(hxCPairsComponent::Pairs(*make("PRS-key1"), *make("PRS-key2")));
    EXPECT_FALSE(hxCPairsComponent::Pairs(*make("PRS-key1"), *make("PRS-keys1")));
}

// After the deal every card is face down and out of the picture. Yet the point lookup at (300,
// 100) still finds key1, so a hidden card can still be clicked.
TEST_F(PairsTest, TheDealTurnsEveryCardDownAndFaceDownCardsStayClickable) {
    Deal();
    for (hxIEntity* card : {owl1, key1, owl2, key2}) {
        EXPECT_FALSE(Card(card).IsFaceUp());
        Controller().Enter(*Manager().GetCurrentGroup());
        EXPECT_FALSE(SpriteOf(card).state.inScene);
    }
    EXPECT_EQ(Manager().GetEntityUnderPoint({300, 100}, 0, nullptr), key1);
}

TEST_F(PairsTest, ClicksAsATableOfMoves) {
    Deal();
    Controller().Enter(*Manager().GetCurrentGroup());
    // owl1 up; key1 up (no pair: both blink); a third click is refused; after 2 s both are down again;
    // owl1, owl2: matched at once.
    EXPECT_FALSE(Controller().Select(*owl1));
    // Turning a card up is reported as not taken, but the card is face up and shown.
    EXPECT_TRUE(Card(owl1).IsFaceUp());
    EXPECT_TRUE(SpriteOf(owl1).state.inScene);
    Controller().Select(*key1);
    EXPECT_TRUE(Card(key1).IsFaceUp());
    // While two cards that do not pair are up, a third click is refused: owl2 stays down and
    // nothing is selected.
    Controller().Select(*owl2);
    EXPECT_FALSE(Card(owl2).IsFaceUp());
    EXPECT_EQ(Controller().GetSelection(), nullptr);
    // The two cards blink while a 2000 ms timer runs down: shown at 1900, hidden at 1700. The 17
    // further frames of 100 ms use up the rest, after which both are face down.
    Frame(100); // 1900: shown
    EXPECT_TRUE(SpriteOf(owl1).state.inScene);
    Frame(200); // 1700: hidden
    EXPECT_FALSE(SpriteOf(owl1).state.inScene);
    EXPECT_FALSE(SpriteOf(key1).state.inScene);
    for (int frame = 0; frame < 17; ++frame)
        Frame(100);
    EXPECT_FALSE(Card(owl1).IsFaceUp());
    EXPECT_FALSE(Card(key1).IsFaceUp());
    // A pair is matched at once, and the second card of the pair sparkles.
    Controller().Select(*owl1);
    Controller().Select(*owl2);
    EXPECT_TRUE(Card(owl1).IsMatched());
    EXPECT_TRUE(Card(owl2).IsMatched());
    EXPECT_TRUE(owl2->GetComponent<hxCMinigameSparkleComponent>()->IsSparkling());
    // Matched cards stay face up and in the picture after the timer would have run out.
    Frame(3000);
    EXPECT_TRUE(Card(owl1).IsFaceUp());
    EXPECT_TRUE(SpriteOf(owl2).state.inScene);
    // A matched card takes no further click.
    Controller().Select(*owl1);
    EXPECT_TRUE(Card(owl1).IsMatched());
}

// A lone face-up card keeps its timer at kShowTimeMs through 5000 ms, so it stays up until a
// second card is turned.
TEST_F(PairsTest, ASingleTurnedCardWaits) {
    Deal();
    Controller().Select(*owl1);
    Frame(5000);
    EXPECT_TRUE(Card(owl1).IsFaceUp());
    EXPECT_EQ(Card(owl1).GetTimer(), hxCPairsComponent::kShowTimeMs);
}

// The save holds the matched owl pair and key1 face up alone. The restore does not deal again: the
// owls stay matched and shown, key1 is face up with its timer at 0, and key2 is still hidden.
TEST_F(PairsTest, ARestoredLevelIsNotDealtAgain) {
    Deal();
    Controller().Select(*owl1);
    Controller().Select(*owl2);
    Controller().Select(*key1);
    SaveAndReload(false);
    StartLevel(true);
    Controller().Enter(*Manager().GetCurrentGroup());
    EXPECT_TRUE(Card(Manager().FindEntityByName("PRS-owl2")).IsMatched());
    EXPECT_TRUE(SpriteOf(Manager().FindEntityByName("PRS-owl2")).state.inScene);
    EXPECT_TRUE(Card(Manager().FindEntityByName("PRS-key1")).IsFaceUp());
    EXPECT_EQ(Card(Manager().FindEntityByName("PRS-key1")).GetTimer(), 0);
    EXPECT_FALSE(SpriteOf(Manager().FindEntityByName("PRS-key2")).state.inScene);
}

} // namespace
