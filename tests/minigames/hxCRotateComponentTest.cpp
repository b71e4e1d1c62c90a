// Rotate: stepping, linking, freezing, the scramble, the skip and a restored level.

#include "minigames/hxCRotateComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"

namespace {

using minigametest::MiniGameTest;

// Piece dereferences the entity's rotate component unchecked.
class RotateTest : public MiniGameTest {
  protected:
    hxCRotateComponent& Piece(hxIEntity* entity) { return *entity->GetComponent<hxCRotateComponent>(); }
};

// Linked, a click turns the clicked piece one step forward and the next piece one step back,
// modulo 4, and c's next is a. From all 0: clicking a gives a 1 and b 3; clicking c gives c 1 and
// a 0; clicking b gives b 0 and c 0.
TEST_F(RotateTest, LinkedClicksTurnThePieceForwardAndTheNextBackAsATable) {
    parameters.Set("linked", "true");
    hxIEntity* a = Add("ROT-a", 100, 100);
    hxIEntity* b = Add("ROT-b", 300, 100);
    hxIEntity* c = Add("ROT-c", 500, 100);
    StartLevel(true);
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    // Linking is run after InitLua has read "linked" into the pieces.
    Controller().LinkRotatePieces();
    struct Move {
        hxIEntity* clicked;
        int a, b, c; // positions after the click
    };
    const Move moves[] = {{a, 1, 3, 0}, {c, 0, 3, 1}, {b, 0, 0, 0}, {b, 0, 1, 3}, {a, 1, 0, 3}};
    for (const Move& move : moves) {
        // Every rotate click is reported as not taken, whatever it turned.
        EXPECT_FALSE(Controller().Select(*move.clicked));
        EXPECT_EQ(Piece(a).GetPosition(), move.a);
        EXPECT_EQ(Piece(b).GetPosition(), move.b);
        EXPECT_EQ(Piece(c).GetPosition(), move.c);
    }
    EXPECT_FALSE(Piece(a).IsSolved());
    // The picture turns towards a quarter turn at one turn per second.
    auto* picture = a->GetComponent<hxCSpriteComponent>();
    // Position 1 of 4 is a target angle of 2π/4. Turning at 2π per second, 125 ms covers 2π/8, or
    // about 0.785 rad.
    EXPECT_FLOAT_EQ(picture->GetTargetAngle(), 6.2831855f / 4.0f);
    picture->Update(125);
    EXPECT_NEAR(picture->GetAngle(), 6.2831855f / 8.0f, 1e-4);
}

// With no "steps" parameter a piece has 4 positions, so four clicks bring it back to 0.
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

// With 6 steps every scrambled piece ends in positions 1 to 5, never 0.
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

// Once the round end has started, clicks leave the position as it was, but Solve still sets the
// piece to upright with a target angle of 0.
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

// A restored piece is drawn at its saved angle at once, not turned towards it: position 3 gives 3
// * 2π/4 ≈ 4.712. ROT-b was never turned, so it is solved.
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

// A restored piece keeps its number of positions: from its record, or, in an older record that holds the
// position alone, from the level's "steps". A damaged position is brought into the turn, not set upright.
TEST_F(RotateTest, ARestoredPieceKeepsItsStepsAndItsPlaceInTheTurn) {
    // A record reads "position,steps", so position 5 of 6 is saved as "5,6". The splice keeps the
    // text up to and including the newline before the record, writes the row's line, and resumes
    // at the newline after "5,6", 4 characters on.
    parameters.Set("steps", "6");
    Add("ROT-a", 100, 100);
    StartLevel();
    Piece(Manager().FindEntityByName("ROT-a")).SetPosition(5);
    hxCSaveText saved;
    Manager().Save(saved);
    const std::string text = saved.GetText();
    const size_t record = text.find("\n5,6\n");
    ASSERT_NE(record, std::string::npos) << text;
    struct Row {
        const char* line; // the piece's saved record
        int position;     // restored
    };
    // A bare "5" takes the level's 6 steps. Out-of-range positions wrap into the turn: 7 gives 1
    // and -1 gives 5. With "2,x" the position is 2 and the steps come from the level.
    const Row rows[] = {{"5,6", 5}, {"5", 5}, {"7,6", 1}, {"-1,6", 5}, {"2,x", 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        scene.reset();
        hxCSaveText restored(text.substr(0, record + 1) + row.line + text.substr(record + 4));
        Manager().Load(restored);
        // The reload is run by hand, in order: load, pictures, post-load, then a start that does
        // not scramble.
        GivePictures();
        FncComponentPostLoad postLoad;
        Manager().ForEachEntityComponent(postLoad);
        StartLevel(true);
        hxIEntity* again = Manager().FindEntityByName("ROT-a");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Piece(again).GetSteps(), 6);
        EXPECT_EQ(Piece(again).GetPosition(), row.position);
        EXPECT_FLOAT_EQ(again->GetComponent<hxCSpriteComponent>()->GetAngle(),
                        static_cast<float>(row.position) * (6.2831855f / 6.0f));
        EXPECT_FALSE(Piece(again).IsSolved());
    }
    // Six steps make a whole turn again.
    hxIEntity* again = Manager().FindEntityByName("ROT-a");
    // The piece is left at 2 by the last row, so four clicks give 6 mod 6 = 0, which is upright
    // again.
    for (int click = 0; click < 4; ++click)
        Controller().Select(*again);
    EXPECT_TRUE(Piece(again).IsSolved());
}

} // namespace
