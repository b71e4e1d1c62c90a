// The auto-player's parts that need no running game: the hand's pacing of input events, and the rotate
// solver on linked and unlinked pieces.

#include <gtest/gtest.h>

#include <vector>

#include "app/hxCAutoPlayContext.h"
#include "app/hxCAutoPlayRotateStrategy.h"
#include "engine/TEngine.h"
#include "minigames/MiniGameTestSupport.h"
#include "minigames/hxCRotateComponent.h"

namespace {

// A click goes out as move and press in one frame and the release in the next; typed text one character per
// frame; then the hand rests before the next action.
TEST(AutoPlayContext, EventsGoOutFrameByFrameAndTheHandRestsAfterwards) {
    std::vector<std::vector<hxCAutoPlayContext::Event>> frames;
    hxCAutoPlayContext context(
        [&frames](const hxCAutoPlayContext::Event& event) { frames.back().push_back(event); });
    auto advance = [&](uint32_t ms) {
        frames.emplace_back();
        context.Advance(ms);
    };
    EXPECT_FALSE(context.IsBusy());
    context.Click("test", "the button", {40, 50});
    context.Type("test", "Ab");
    EXPECT_TRUE(context.IsBusy());
    for (int frame = 0; frame < 4; ++frame)
        advance(16);
    ASSERT_EQ(frames.size(), 4u);
    ASSERT_EQ(frames[0].size(), 2u);
    EXPECT_EQ(frames[0][0].kind, RT50::kEventPointerMove);
    EXPECT_EQ(frames[0][1].kind, RT50::kEventLeftDown);
    EXPECT_EQ(frames[0][1].point.x, 40);
    EXPECT_EQ(frames[0][1].point.y, 50);
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].kind, RT50::kEventLeftUp);
    ASSERT_EQ(frames[2].size(), 1u);
    EXPECT_EQ(frames[2][0].kind, RT50::kEventCharacter);
    EXPECT_EQ(frames[2][0].value, 'A');
    ASSERT_EQ(frames[3].size(), 1u);
    EXPECT_EQ(frames[3][0].value, 'b');
    // The settle pause runs from the last event on.
    EXPECT_TRUE(context.IsBusy());
    advance(hxCAutoPlayContext::kSettleMs - 1);
    EXPECT_TRUE(context.IsBusy());
    advance(1);
    EXPECT_FALSE(context.IsBusy());
    EXPECT_TRUE(frames.back().empty());
}

struct RotateCase {
    bool linked;
    std::vector<int> start; // positions of four-step pieces
    bool solvable;
};

void PrintTo(const RotateCase& ring, std::ostream* out) {
    *out << (ring.linked ? "linked" : "free") << " ring at";
    for (int position : ring.start)
        *out << ' ' << position;
    *out << (ring.solvable ? ", solvable" : ", unsolvable");
}

// "Linked130": the ring's kind and its pieces' start positions.
std::string RingName(const testing::TestParamInfo<RotateCase>& info) {
    std::string name = info.param.linked ? "Linked" : "Free";
    for (int position : info.param.start)
        name += std::to_string(position);
    return name;
}

class AutoPlayRotate : public minigametest::MiniGameTest, public ::testing::WithParamInterface<RotateCase> {};

// The solver's counts, clicked, bring every piece upright; a linked ring whose turns cannot cancel has none.
TEST_P(AutoPlayRotate, SolvedClicksBringEveryPieceUpright) {
    const RotateCase& test = GetParam();
    if (test.linked)
        parameters.Set("linked", "true");
    std::vector<hxIEntity*> entities;
    for (size_t i = 0; i < test.start.size(); ++i)
        entities.push_back(Add("ROT-p" + std::to_string(i), 100 + 200 * static_cast<int>(i), 100));
    StartLevel(true);
    FncComponentInitLua initLua(parameters);
    Manager().ForEachEntityComponent(initLua);
    Controller().LinkRotatePieces();
    std::vector<hxCRotateComponent*> pieces;
    for (size_t i = 0; i < entities.size(); ++i) {
        pieces.push_back(entities[i]->GetComponent<hxCRotateComponent>());
        pieces.back()->SetPosition(test.start[i]);
    }
    const std::vector<int> clicks = hxCAutoPlayRotateStrategy::SolveClicks(pieces);
    ASSERT_EQ(!clicks.empty(), test.solvable);
    for (size_t i = 0; i < clicks.size(); ++i)
        for (int click = 0; click < clicks[i]; ++click)
            Controller().Select(*entities[i]);
    for (size_t i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(pieces[i]->GetPosition(), 0) << "piece " << i;
}

INSTANTIATE_TEST_SUITE_P(Rings, AutoPlayRotate,
                         ::testing::Values(RotateCase{false, {1, 2, 3}, true},
                                           RotateCase{true, {1, 3, 0}, true},
                                           RotateCase{true, {2, 1, 3, 2}, true},
                                           RotateCase{true, {1, 0, 0}, false}),
                         RingName);

} // namespace
