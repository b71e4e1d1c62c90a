// What the kinds share when a piece is solved by a click: its animation plays, or, where the kind has one
// and there is no animation to show, it sparkles.

#include "minigames/hxCMiniGamePieces.h"
#include "MiniGameTestSupport.h"
#include "entity/hxIBoomerangComponent.h"
#include "minigames/hxCFlipsawComponent.h"

namespace {

using minigametest::FakeAnimation;
using minigametest::MiniGameTest;

class PieceEffectsTest : public MiniGameTest {};

TEST_F(PieceEffectsTest, ASolvedPieceShowsItsAnimationOrElseSparkles) {
    struct Row {
        const char* kind;
        std::vector<std::string> layers; // side by side, 100 pixels apart
        std::vector<std::string> clicks;
        const char* animated; // the piece whose animation the solving click starts
        bool sparklesInstead; // a piece whose animation file could not be read sparkles instead
    };
    const Row rows[] = {
        {"flipsaw", {"FLP-a", "FLP-b"}, {"FLP-a", "FLP-b"}, "FLP-a", true},
        {"pairs", {"PRS-owl1", "PRS-owl2"}, {"PRS-owl1", "PRS-owl2"}, "PRS-owl2", true},
        {"spot the difference", {"DIF-clock-a", "DIF-clock-b"}, {"DIF-clock-a"}, "DIF-clock-a", false},
        {"join the dots", {"JTD-01"}, {"JTD-01"}, "JTD-01", false},
    };
    for (const Row& row : rows)
        for (bool readable : {true, false}) {
            SCOPED_TRACE(std::string(row.kind) + (readable ? "" : ", file not readable"));
            scene.reset();
            std::vector<hxIEntity*> pieces;
            for (const std::string& layer : row.layers)
                pieces.push_back(Add(layer, 100 + 100 * static_cast<int>(pieces.size()), 100));
            StartLevel(true); // nothing is scrambled or dealt
            if (std::string(row.kind) == "flipsaw") {
                hxCFlipsawComponent::SetHomes(pieces);
                pieces[0]->GetComponent<hxCSpriteComponent>()->SetPosition(200, 100);
                pieces[1]->GetComponent<hxCSpriteComponent>()->SetPosition(100, 100);
            }
            hxIEntity* animated = Manager().FindEntityByName(row.animated);
            std::shared_ptr<FakeAnimation> animation = GiveAnimation(animated, readable);
            for (const std::string& click : row.clicks)
                Controller().Select(*Manager().FindEntityByName(click));

            ASSERT_TRUE(animated->GetComponentsOf<hxIBoomerangComponent>().front()->IsSolved());
            EXPECT_TRUE(AnimationOf(animated).IsActive());
            if (readable) {
                EXPECT_TRUE(animation->inScene);
                EXPECT_FALSE(IsSparkling(animated));
            } else {
                EXPECT_EQ(IsSparkling(animated), row.sparklesInstead);
            }
        }
}

// An animation already playing is not started again; the piece sparkles instead.
TEST_F(PieceEffectsTest, AnAnimationAlreadyShowingIsNotStartedAgain) {
    hxIEntity* piece = Add("FLP-a", 100, 100);
    std::shared_ptr<FakeAnimation> animation = GiveAnimation(piece);
    EXPECT_TRUE(hxCMiniGamePieces::StartAnimation(*piece));
    EXPECT_TRUE(animation->inScene);
    EXPECT_FALSE(hxCMiniGamePieces::StartAnimation(*piece));
    EXPECT_FALSE(hxCMiniGamePieces::StartAnimation(*Add("FLP-b", 200, 100))); // none at all
}

} // namespace
