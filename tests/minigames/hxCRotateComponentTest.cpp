// Rotate: stepping, linking, freezing, the scramble, the skip and a restored level.

#include "minigames/hxCRotateComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"

namespace {

using minigametest::MiniGameTest;

class RotateTest : public MiniGameTest {
  protected:
    hxCRotateComponent& Piece(hxIEntity* entity) { return *entity->GetComponent<hxCRotateComponent>(); }
};

TEST_F(RotateTest, LinkedClicksTurnThePieceForwardAndTheNextBackAsATable) {
    parameters.Set("linked", "true");
    hxIEntity* a = Add("ROT-a", 100, 100);
    hxIEntity* b = Add("ROT-b", 300, 100);
    hxIEntity* c = Add("ROT-c", 500, 100);
    StartLevel(true);
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    Controller().LinkRotatePieces();
    struct Move {
        hxIEntity* clicked;
        int a, b, c; // positions after the click
    };
    const Move moves[] = {{a, 1, 3, 0}, {c, 0, 3, 1}, {b, 0, 0, 0}, {b, 0, 1, 3}, {a, 1, 0, 3}};
    for (const Move& move : moves) {
        EXPECT_FALSE(Controller().Select(*move.clicked));
        EXPECT_EQ(Piece(a).GetPosition(), move.a);
        EXPECT_EQ(Piece(b).GetPosition(), move.b);
        EXPECT_EQ(Piece(c).GetPosition(), move.c);
    }
    EXPECT_FALSE(Piece(a).IsSolved());
    // The picture turns towards a quarter turn at one turn per second.
    auto* picture = a->GetComponent<hxCSpriteComponent>();
    EXPECT_FLOAT_EQ(picture->GetTargetAngle(), 6.2831855f / 4.0f);
    picture->Update(125);
    EXPECT_NEAR(picture->GetAngle(), 6.2831855f / 8.0f, 1e-4);
}

TEST_F(RotateTest, StepsDefaultToFourAndFourClicksComeBackUpright) {
    hxIEntity* a = Add("ROT-a", 100, 100);
    StartLevel(true);
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    EXPECT_EQ(Piece(a).GetSteps(), 4);
    for (int click = 0; click < 4; ++click)
        Controller().Select(*a);
    EXPECT_TRUE(Piece(a).IsSolved());
}

TEST_F(RotateTest, TheScrambleTurnsEveryPieceAwayFromUpright) {
    parameters.Set("steps", "6");
    std::vector<hxIEntity*> pieces;
    for (int index = 0; index < 8; ++index)
        pieces.push_back(Add("ROT-p" + std::to_string(index), 100 * index + 100, 100));
    StartLevel();
    for (hxIEntity* piece : pieces) {
        EXPECT_FALSE(Piece(piece).IsSolved());
        EXPECT_LT(Piece(piece).GetPosition(), 6);
    }
}

TEST_F(RotateTest, FrozenPiecesRefuseClicksAndSkipTurnsEveryPieceUpright) {
    hxIEntity* a = Add("ROT-a", 100, 100);
    StartLevel();
    const int before = Piece(a).GetPosition();
    RoundEnd().Start();
    Controller().Select(*a);
    EXPECT_EQ(Piece(a).GetPosition(), before);
    Piece(a).Solve();
    EXPECT_TRUE(Piece(a).IsSolved());
    EXPECT_FLOAT_EQ(a->GetComponent<hxCSpriteComponent>()->GetTargetAngle(), 0.0f);
}

TEST_F(RotateTest, ARestoredLevelShowsSavedPositionsAtOnce) {
    hxIEntity* a = Add("ROT-a", 100, 100);
    Add("ROT-b", 300, 100);
    StartLevel(true);
    Piece(a).SetPosition(3);
    SaveAndReload(true);
    hxIEntity* again = Manager().FindEntityByName("ROT-a");
    EXPECT_EQ(Piece(again).GetPosition(), 3);
    EXPECT_FLOAT_EQ(again->GetComponent<hxCSpriteComponent>()->GetAngle(), 3 * 6.2831855f / 4.0f);
    EXPECT_TRUE(Piece(Manager().FindEntityByName("ROT-b")).IsSolved());
}

} // namespace
