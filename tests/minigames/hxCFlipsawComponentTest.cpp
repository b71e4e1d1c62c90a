// Flipsaw: selecting and swapping, adjacency, the placed check, the scramble and a restored level.

#include <map>
#include <set>

#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"
#include "minigames/hxCFlipsawComponent.h"
#include "minigames/hxCMinigameSparkleComponent.h"

namespace {

using minigametest::MiniGameTest;

class FlipsawTest : public MiniGameTest {
  protected:
    // Three 100 x 100 pieces side by side whose pictures stand at each other's places: a at b's, b at c's,
    // c at a's.
    void MakeRow() {
        a = Add("FLP-a", 100, 100);
        b = Add("FLP-b", 200, 100);
        c = Add("FLP-c", 300, 100);
        StartLevel(true);
        hxCFlipsawComponent::SetHomes({a, b, c});
        a->GetComponent<hxCSpriteComponent>()->SetPosition(200, 100);
        b->GetComponent<hxCSpriteComponent>()->SetPosition(300, 100);
        c->GetComponent<hxCSpriteComponent>()->SetPosition(100, 100);
    }
    hxCFlipsawComponent& Piece(hxIEntity* entity) { return *entity->GetComponent<hxCFlipsawComponent>(); }
    hxIEntity* a = nullptr;
    hxIEntity* b = nullptr;
    hxIEntity* c = nullptr;
};

TEST_F(FlipsawTest, ClicksSelectSwapAndDeselectAsATableOfMoves) {
    struct Move {
        const char* piece;
        bool taken;
        const char* selectionAfter; // "" for none
        const char* placed;         // pieces at home after the move
    };
    // a at b's place, b at c's, c at a's.
    const Move moves[] = {
        {"a", true, "a", ""},    // select a
        {"a", false, "", ""},    // a again: deselected
        {"a", true, "a", ""},    // select a
        {"c", false, "", "a"},   // swap a (at 200) and c (at 100): a is home
        {"a", false, "", "a"},   // a is home: refused
        {"b", true, "b", "a"},   // select b (at 300)
        {"c", false, "", "abc"}, // swap b and c: both home
    };
    MakeRow();
    std::map<std::string, hxIEntity*> byName = {{"a", a}, {"b", b}, {"c", c}};
    for (const Move& move : moves) {
        EXPECT_EQ(Controller().Select(*byName[move.piece]), move.taken) << move.piece;
        hxIEntity* expected = *move.selectionAfter ? byName[move.selectionAfter] : nullptr;
        EXPECT_EQ(Controller().GetSelection(), expected) << move.piece;
        for (auto& [name, entity] : byName)
            EXPECT_EQ(Piece(entity).IsSolved(), std::string(move.placed).find(name) != std::string::npos)
                << "after " << move.piece << ": " << name;
    }
    EXPECT_TRUE(b->GetComponent<hxCMinigameSparkleComponent>()->IsSparkling());
}

TEST_F(FlipsawTest, WithAdjacentFlipOnlyTouchingPiecesSwap) {
    parameters.Set("adjacentFlip", "1");
    a = Add("FLP-a", 100, 100);
    b = Add("FLP-b", 200, 100);
    c = Add("FLP-c", 400, 100);
    StartLevel(true);
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    for (hxIEntity* piece : {a, b, c})
        Piece(piece).SetHome(900, 900);
    EXPECT_TRUE(Controller().Select(*a));
    EXPECT_FALSE(Controller().Select(*c)); // 300 apart: no swap, nothing selected
    EXPECT_EQ(At(a).x, 100);
    EXPECT_EQ(Controller().GetSelection(), nullptr);
    EXPECT_TRUE(Controller().Select(*a));
    EXPECT_FALSE(Controller().Select(*b)); // touching
    EXPECT_EQ(At(a).x, 200);
}

TEST_F(FlipsawTest, HideWhenHomeTakesAPlacedPieceOutOfThePicture) {
    parameters.Set("hideWhenHome", "1");
    MakeRow();
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    Controller().Select(*a);
    Controller().Select(*c);
    EXPECT_FALSE(SpriteOf(a).state.inScene);
    EXPECT_TRUE(SpriteOf(b).state.inScene);
}

TEST_F(FlipsawTest, TheScrambleNeverPlacesAPieceAndKeepsEveryPlace) {
    std::vector<hxIEntity*> pieces;
    for (int index = 0; index < 12; ++index)
        pieces.push_back(
            Add("FLP-p" + std::to_string(index), 100 * (index % 4) + 100, 100 * (index / 4) + 100));
    StartLevel();
    std::set<std::pair<int, int>> places;
    int moved = 0;
    for (hxIEntity* piece : pieces) {
        places.insert({At(piece).x, At(piece).y});
        moved += Piece(piece).IsSolved() ? 0 : 1;
    }
    EXPECT_EQ(places.size(), 12u);
    EXPECT_GE(moved, 10);
}

TEST_F(FlipsawTest, AGroupOfOnePieceStaysHome) {
    a = Add("FLP-a", 100, 100);
    StartLevel();
    EXPECT_TRUE(Piece(a).IsSolved());
}

TEST_F(FlipsawTest, AHalfSolvedPuzzleComesBackFromItsSave) {
    parameters.Set("hideWhenHome", "1");
    MakeRow();
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    Controller().Select(*a);
    Controller().Select(*c);
    SaveAndReload(true);
    StartLevel(true);
    hxIEntity* aAgain = Manager().FindEntityByName("FLP-a");
    hxIEntity* bAgain = Manager().FindEntityByName("FLP-b");
    EXPECT_TRUE(Piece(aAgain).IsSolved());
    EXPECT_TRUE(Piece(aAgain).IsHideWhenHome());
    EXPECT_FALSE(Piece(bAgain).IsSolved());
    EXPECT_EQ(Piece(bAgain).GetHomeX(), 200);
    EXPECT_EQ(At(bAgain).x, 300);
}

// Solving (the skip) puts a piece home and, with hide-when-home, out of the picture; the skip's sweep does
// the sparkling, so the piece neither sparkles nor starts its animation itself.
TEST_F(FlipsawTest, SolveMovesHomeAndHidesWithoutSparkleOrAnimation) {
    parameters.Set("hideWhenHome", "1");
    MakeRow();
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    std::shared_ptr<minigametest::FakeAnimation> animation = GiveAnimation(a);
    Piece(a).Solve();
    Piece(b).Solve();
    EXPECT_TRUE(Piece(a).IsSolved());
    EXPECT_EQ(At(a).x, 100);
    EXPECT_FALSE(SpriteOf(a).state.inScene);
    EXPECT_FALSE(animation->inScene);
    EXPECT_FALSE(AnimationOf(a).IsActive());
    EXPECT_FALSE(IsSparkling(a));
    EXPECT_FALSE(IsSparkling(b));
    EXPECT_TRUE(sparkles.empty());
}

} // namespace
