// Jigsaw pieces: the scramble over the stack area, pick-up and drop with snapping, turning, the ordered rule,
// the solved test and a half-solved puzzle saved and restored.

#include "minigames/hxCJigsawComponent.h"
#include "MiniGameTestSupport.h"
#include "entity/hxCSaveText.h"
#include "minigames/hxCMinigameSparkleComponent.h"

namespace {

using minigametest::MiniGameTest;

// The fixture adds two helpers: Piece reaches a piece's jigsaw component, and Carry plays a whole
// pick-up, hold, move and drop through the controller.
class JigsawTest : public MiniGameTest {
  protected:
    // Dereferences the component unchecked, so the entity must carry a jigsaw component.
    hxCJigsawComponent& Piece(hxIEntity* entity) { return *entity->GetComponent<hxCJigsawComponent>(); }
    // Picks the piece up, carries it to (x, y) after holdMs and drops it there; true when it snapped.
    bool Carry(hxIEntity* entity, int x, int y, uint32_t holdMs = 1000) {
        // Pick-up and drop are both expected to succeed. The Update with holdMs before the move
        // decides what the drop does. With 100 ms the piece turns by the rotation step, and with
        // the default 1000 ms it does not, as the quick-click test shows.
        EXPECT_TRUE(Controller().TryPickUp(*entity));
        entity->GetComponent<hxCJigsawComponent>()->Update(holdMs);
        Controller().MoveHeldPiece({x, y});
        EXPECT_TRUE(Controller().DropHeldPiece());
        // The return value is the piece's placed state after the drop, which is true only when the
        // drop snapped.
        return Piece(entity).IsPlaced();
    }
};

// The stack area runs from the origin over the ranges, so x falls in [100, 300) and y in [500,
// 600). The six pieces are laid out in two rows of three, at x 600 to 800 and y 200 to 300, and
// are all scattered into that area.
TEST_F(JigsawTest, ScrambleStacksPiecesInTheStackAreaAndTheyStartUnsolved) {
    parameters.Set("stackOriginX", "100");
    parameters.Set("stackOriginY", "500");
    parameters.Set("xRange", "200");
    parameters.Set("yRange", "100");
    Add("Background", 683, 384, 0, 1366, 768);
    std::vector<hxIEntity*> pieces;
    for (int index = 0; index < 6; ++index)
        pieces.push_back(
            Add("JIG-p" + std::to_string(index), 600 + 100 * (index % 3), 200 + 100 * (index / 3)));
    StartLevel();
    for (size_t index = 0; index < pieces.size(); ++index) {
        hxIEntity* piece = pieces[index];
        const hxSPoint at = At(piece);
        EXPECT_GE(at.x, 100);
        EXPECT_LT(at.x, 300);
        EXPECT_GE(at.y, 500);
        EXPECT_LT(at.y, 600);
        // The home stays the position the piece was added at. For example, index 4 gives 600 + 100
        // * (4 % 3) = 700.
        EXPECT_EQ(Piece(piece).GetHomeX(), 600 + 100 * static_cast<int>(index % 3));
        EXPECT_FALSE(Piece(piece).IsSolved());
    }
}

// With no stack parameters the piece is not moved from where it was added, so it counts as solved
// from the start.
TEST_F(JigsawTest, WithoutAStackRangeThePiecesStayHomeAndTheLevelStartsSolved) {
    Add("JIG-a", 400, 300);
    StartLevel();
    EXPECT_TRUE(Piece(Manager().FindEntityByName("JIG-a")).IsSolved());
}

// Without a stack area a puzzle starts solved except for rotation: the pieces stay home but are turned, a
// turned piece is not solved and can be picked up, and solving turns it upright.
TEST_F(JigsawTest, WithoutAStackRangeThePiecesStayHomeButAreTurned) {
    // An xRange of 0 counts as no stack area even though yRange is set. Only the rotation is
    // scrambled, in multiples of the 90 degree step.
    parameters.Set("rotationStep", "90");
    parameters.Set("xRange", "0");
    parameters.Set("yRange", "100");
    std::vector<hxIEntity*> pieces;
    for (int index = 0; index < 8; ++index)
        pieces.push_back(Add("JIG-p" + std::to_string(index), 100 + 100 * index, 300));
    StartLevel();
    int turned = 0;
    for (hxIEntity* piece : pieces) {
        const int angle = Piece(piece).GetAngle();
        SCOPED_TRACE(angle);
        EXPECT_EQ(At(piece).x, Piece(piece).GetHomeX());
        EXPECT_EQ(At(piece).y, 300);
        EXPECT_EQ(angle % 90, 0);
        // A piece is solved only when upright. It accepts a point at its own place only while
        // turned, so an upright piece at home cannot be picked up.
        EXPECT_EQ(Piece(piece).IsSolved(), angle == 0);
        EXPECT_EQ(Piece(piece).AcceptsPoint(At(piece)), angle != 0);
        turned += angle != 0 ? 1 : 0;
        // Solve sets both the piece's angle and the sprite's drawn angle back to 0.
        Piece(piece).Solve();
        EXPECT_TRUE(Piece(piece).IsSolved());
        EXPECT_EQ(Piece(piece).GetAngle(), 0);
        EXPECT_FLOAT_EQ(piece->GetComponent<hxCSpriteComponent>()->GetAngle(), 0.0f);
    }
    // The check expects at least 4 of the 8 pieces to come out turned.
    EXPECT_GE(turned, 4);
}

TEST_F(JigsawTest, ADropSnapsWithinTheToleranceOnly) {
    struct Row {
        int dx, dy;
        bool snaps;
    };
    // The tolerance is 40 pixels on each axis, checked per axis: (40, 40) lies about 56.6 pixels
    // away and still snaps, while 41 on one axis does not.
    const Row rows[] = {{0, 0, true},   {40, 0, true},  {0, -40, true},
                        {41, 0, false}, {0, 41, false}, {40, 40, true}};
    for (const Row& row : rows) {
        // Each row starts from an empty scene with a fresh single piece, so an earlier snap cannot
        // leave the piece placed.
        scene.reset();
        hxIEntity* piece = Add("JIG-a", 400, 300);
        StartLevel();
        Controller().MoveHeldPiece({0, 0}); // nothing held: nothing moves
        EXPECT_EQ(Carry(piece, 400 + row.dx, 300 + row.dy), row.snaps) << row.dx << "," << row.dy;
        const hxSPoint at = At(piece);
        if (row.snaps) {
            EXPECT_EQ(at.x, 400);
            EXPECT_EQ(at.y, 300);
            // A snapped piece sits exactly at home, is put on layer 0 and starts sparkling.
            EXPECT_EQ(SpriteOf(piece).state.layer, 0);
            EXPECT_EQ(piece->GetComponent<hxCMinigameSparkleComponent>()->GetState(),
                      hxCMinigameSparkleComponent::kSparkling);
        } else {
            // A miss leaves the piece where it was dropped.
            EXPECT_EQ(at.x, 400 + row.dx);
        }
    }
}

// Solved means within 5 pixels of home on each axis: (5, 5) and (-5, 0) count, while 6 on either
// axis does not.
TEST_F(JigsawTest, SolvedMeansWithinFivePixelsOfHome) {
    const int offsets[][3] = {{0, 0, 1}, {5, 5, 1}, {-5, 0, 1}, {6, 0, 0}, {0, -6, 0}};
    hxIEntity* piece = Add("JIG-a", 400, 300);
    StartLevel();
    for (const auto& offset : offsets) {
        // The sprite is moved directly, without the controller, so only the solved test is
        // exercised.
        piece->GetComponent<hxCSpriteComponent>()->SetPosition(400 + offset[0], 300 + offset[1]);
        EXPECT_EQ(Piece(piece).IsSolved(), offset[2] == 1) << offset[0] << "," << offset[1];
    }
}

TEST_F(JigsawTest, AQuickClickTurnsThePieceAndOnlyAnUprightPieceSnaps) {
    parameters.Set("rotationStep", "90");
    hxIEntity* piece = Add("JIG-a", 400, 300);
    StartLevel();
    Piece(piece).SetAngleDegrees(270);
    EXPECT_FALSE(Carry(piece, 400, 300, 1000)); // held long: not turned, 270 does not fit
    EXPECT_EQ(Piece(piece).GetAngle(), 270);
    EXPECT_TRUE(Carry(piece, 402, 298, 100)); // quick: 270 + 90 = 360, brought back to 0
    EXPECT_EQ(Piece(piece).GetAngle(), 0);
    EXPECT_FALSE(Controller().TryPickUp(*piece)); // placed pieces stay
    // A placed piece no longer accepts a point even at its home.
    EXPECT_FALSE(Piece(piece).AcceptsPoint({400, 300}));
}

// In ordered mode, the third piece dropped exactly on its home still does not snap until the
// second is placed.
TEST_F(JigsawTest, InOrderedModeAPieceWaitsForThePiecesBeforeIt) {
    parameters.Set("JIGOrdered", "1");
    hxIEntity* first = Add("JIG-a", 200, 300);
    hxIEntity* second = Add("JIG-b", 400, 300);
    hxIEntity* third = Add("JIG-c", 600, 300);
    StartLevel();
    for (hxIEntity* piece : {first, second, third})
        piece->GetComponent<hxCSpriteComponent>()->SetPosition(900, 600);
    EXPECT_TRUE(Carry(first, 200, 300));
    EXPECT_FALSE(Carry(third, 600, 300));
    EXPECT_TRUE(Carry(second, 400, 300));
    EXPECT_TRUE(Carry(third, 600, 300));
}

// Only the value "1" switches the ordered rule on here; "2" leaves it off. The second piece then
// snaps before the first is placed.
TEST_F(JigsawTest, OrderedWithValueTwoCountsAsOff) {
    parameters.Set("JIGOrdered", "2");
    Add("JIG-a", 200, 300);
    hxIEntity* second = Add("JIG-b", 400, 300);
    StartLevel();
    EXPECT_FALSE(Controller().GetOptions().ordered);
    second->GetComponent<hxCSpriteComponent>()->SetPosition(900, 600);
    EXPECT_TRUE(Carry(second, 400, 300));
}

// Picking a piece up moves its entity to the back of the group's list, which is on top. With
// JIGLayerOrdered the drop moves it to the front again, before the second piece.
TEST_F(JigsawTest, PickUpPutsThePieceOnTopAndLayerOrderPutsItBack) {
    parameters.Set("JIGLayerOrdered", "1");
    hxIEntity* first = Add("JIG-a", 200, 300);
    hxIEntity* second = Add("JIG-b", 400, 300);
    StartLevel();
    first->GetComponent<hxCSpriteComponent>()->SetPosition(900, 600);
    ASSERT_TRUE(Controller().TryPickUp(*first));
    EXPECT_EQ(Manager().GetCurrentGroup()->entities.back().get(), first);
    EXPECT_EQ(Controller().GetHeldPiece(), first);
    Controller().DropHeldPiece();
    EXPECT_EQ(Manager().GetCurrentGroup()->entities.front().get(), first);
    EXPECT_EQ(Manager().GetCurrentGroup()->entities.back().get(), second);
    EXPECT_EQ(Controller().GetHeldPiece(), nullptr);
}

// The second piece misses its home by 400 pixels. Under FullReset that miss also unplaces the
// first piece, which had snapped.
TEST_F(JigsawTest, AMissWithFullResetUndoesEveryPlacedPiece) {
    parameters.Set("FullReset", "1");
    hxIEntity* first = Add("JIG-a", 200, 300);
    hxIEntity* second = Add("JIG-b", 400, 300);
    StartLevel();
    first->GetComponent<hxCSpriteComponent>()->SetPosition(900, 600);
    second->GetComponent<hxCSpriteComponent>()->SetPosition(900, 600);
    EXPECT_TRUE(Carry(first, 200, 300));
    EXPECT_FALSE(Carry(second, 800, 300));
    EXPECT_FALSE(Piece(first).IsPlaced());
}

// After the reload, StartLevel(true) does not scatter again. The loose piece comes back at its
// saved place, which is also its stack position, while the placed piece is still placed and
// solved.
TEST_F(JigsawTest, AHalfSolvedPuzzleComesBackFromItsSave) {
    parameters.Set("xRange", "300");
    parameters.Set("yRange", "100");
    parameters.Set("stackOriginX", "100");
    parameters.Set("stackOriginY", "600");
    Add("Background", 683, 384, 0, 1366, 768);
    hxIEntity* placed = Add("JIG-a", 200, 300);
    hxIEntity* loose = Add("JIG-b", 400, 300);
    StartLevel();
    EXPECT_TRUE(Carry(placed, 200, 300));
    const hxSPoint looseAt = At(loose);
    SaveAndReload(true);
    StartLevel(true);
    hxIEntity* placedAgain = Manager().FindEntityByName("JIG-a");
    hxIEntity* looseAgain = Manager().FindEntityByName("JIG-b");
    EXPECT_TRUE(Piece(placedAgain).IsPlaced());
    EXPECT_TRUE(Piece(placedAgain).IsSolved());
    EXPECT_FALSE(Piece(looseAgain).IsSolved());
    EXPECT_EQ(At(looseAgain).x, looseAt.x);
    EXPECT_EQ(At(looseAgain).y, looseAt.y);
    EXPECT_EQ(Piece(looseAgain).GetHomeX(), 400);
    EXPECT_EQ(Piece(looseAgain).GetStackPosition().x, looseAt.x);
}

} // namespace
