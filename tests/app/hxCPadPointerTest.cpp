// The pad's pointer without a window: what the stick, the arrow keys and Enter make of it, and the snap
// onto something clickable once it rests.
#include "app/hxCPadPointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/TEngine.h"

namespace {

struct Sent {
    int kind;
    hxSPoint point;
};

// A pointer on a 1366 x 768 screen that records what it sends; clickable answers the snap's question.
struct PadFixture {
    std::vector<Sent> sent;
    std::function<bool(const hxSPoint&)> clickable = [](const hxSPoint&) { return false; };
    hxCPadPointer pad{[this](int kind, const hxSPoint& point) {
                          sent.push_back({kind, point});
                      },
                      [this](const hxSPoint& point) { return clickable(point); }, 1366, 768};

    void Run(int updates, int elapsedMs = 16) {
        for (int i = 0; i < updates; ++i)
            pad.Update(elapsedMs);
    }
};

TEST(PadPointer, StartsInTheMiddleAndTheStickDeadZoneMovesNothing) {
    PadFixture f;
    f.pad.OnStick(hxCPadPointer::kStickDeadZone, -hxCPadPointer::kStickDeadZone);
    f.Run(30);
    EXPECT_EQ(f.pad.GetPosition().x, 683);
    EXPECT_EQ(f.pad.GetPosition().y, 384);
    EXPECT_TRUE(f.sent.empty());
}

// Held, the pointer speeds up from the start speed to the top speed; let go, it stops at once.
TEST(PadPointer, AcceleratesWhileHeldAndStopsWhenLetGo) {
    PadFixture f;
    f.pad.OnStick(32767, 0);
    f.Run(5); // 80 ms
    const int early = f.pad.GetPosition().x - 683;
    f.Run(40); // past the acceleration, not yet at the screen edge
    const int before = f.pad.GetPosition().x;
    f.Run(5);
    const int late = f.pad.GetPosition().x - before;
    EXPECT_NEAR(early, hxCPadPointer::kStartSpeed * 0.08, 6);
    EXPECT_NEAR(late, hxCPadPointer::kTopSpeed * 0.08, 2);
    EXPECT_GT(late, 3 * early);
    f.pad.OnStick(0, 0);
    const hxSPoint stopped = f.pad.GetPosition();
    f.Run(10);
    EXPECT_EQ(f.pad.GetPosition().x, stopped.x);
    // Every move went out as a pointer move to where the pointer is.
    ASSERT_FALSE(f.sent.empty());
    EXPECT_EQ(f.sent.back().kind, 4);
    EXPECT_EQ(f.sent.back().point.x, stopped.x);
}

// The pointer never leaves the screen, whichever way it is pushed.
TEST(PadPointer, StaysOnTheScreen) {
    const struct {
        int stickX, stickY;
        int x, y;
    } rows[] = {{-32768, -32768, 0, 0}, {32767, 32767, 1365, 767}, {32767, -32768, 1365, 0}};
    for (const auto& row : rows) {
        PadFixture f;
        f.pad.OnStick(row.stickX, row.stickY);
        f.Run(200);
        EXPECT_EQ(f.pad.GetPosition().x, row.x);
        EXPECT_EQ(f.pad.GetPosition().y, row.y);
    }
}

// An arrow key (or the d-pad) pressed and let go before the next update still moves the pointer a little;
// held, it moves it on until let go.
TEST(PadPointer, ArrowKeysNudgeAndMove) {
    PadFixture f;
    EXPECT_TRUE(f.pad.OnKeyDown(RT50::kKeyLeft));
    f.pad.OnKeyUp(RT50::kKeyLeft);
    f.Run(1);
    const int tapped = 683 - f.pad.GetPosition().x;
    EXPECT_GE(tapped, hxCPadPointer::kNudgePixels);
    f.Run(5);
    EXPECT_EQ(683 - f.pad.GetPosition().x, tapped);
    EXPECT_TRUE(f.pad.OnKeyDown(RT50::kKeyDown));
    f.Run(20);
    EXPECT_GT(f.pad.GetPosition().y, 384 + 50);
    f.pad.OnKeyUp(RT50::kKeyDown);
    f.Run(1);
    const int y = f.pad.GetPosition().y;
    f.Run(5);
    EXPECT_EQ(f.pad.GetPosition().y, y);
    // Other keys are left to other listeners.
    EXPECT_FALSE(f.pad.OnKeyDown('H'));
    EXPECT_FALSE(f.pad.OnKeyDown(RT50::kKeyEscape));
}

// Enter (a pad's A) presses the button where the pointer is and releases it when let go, so a press held
// while the pointer moves is a drag; a key repeat presses nothing twice, and a release arriving before the
// press is handled still ends it.
TEST(PadPointer, EnterPressesAndReleasesForClicksAndDrags) {
    PadFixture f;
    EXPECT_TRUE(f.pad.OnKeyDown(RT50::kKeyReturn));
    EXPECT_TRUE(f.pad.OnKeyDown(RT50::kKeyReturn)); // repeat
    f.pad.OnStick(32767, 0);
    f.Run(10);
    f.pad.OnStick(0, 0);
    f.pad.OnKeyUp(RT50::kKeyReturn);
    f.Run(1);
    ASSERT_GE(f.sent.size(), 3u);
    EXPECT_EQ(f.sent.front().kind, 1);
    EXPECT_EQ(f.sent.front().point.x, 683);
    EXPECT_EQ(f.sent.back().kind, 3);
    EXPECT_EQ(f.sent.back().point.x, f.pad.GetPosition().x);
    EXPECT_GT(f.pad.GetPosition().x, 683);
    int presses = 0;
    for (const Sent& sent : f.sent)
        presses += sent.kind == 1;
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(f.pad.IsPressed());

    // A quick tap: down and up arrive before the same update.
    f.sent.clear();
    f.pad.OnKeyUp(RT50::kKeyReturn);
    EXPECT_TRUE(f.pad.OnKeyDown(RT50::kKeyReturn));
    f.Run(1);
    ASSERT_EQ(f.sent.size(), 2u);
    EXPECT_EQ(f.sent[0].kind, 1);
    EXPECT_EQ(f.sent[1].kind, 3);
}

// At rest, a clickable thing a few pixels away draws the pointer onto it, gently; one farther away, or a
// pointer already on something clickable, or a pointer the mouse moved, stays put.
TEST(PadPointer, SnapsGentlyOntoSomethingClickableNearby) {
    const struct {
        int offsetX; // where the clickable square starts, right of where the pointer stops
        bool mouse;  // the mouse moved the pointer last
        bool snaps;
    } rows[] = {{6, false, true},
                {0, false, false},
                {hxCPadPointer::kSnapRadius + 4, false, false},
                {6, true, false}};
    for (const auto& row : rows) {
        PadFixture f;
        f.pad.OnStick(32767, 0);
        f.Run(1);
        f.pad.OnStick(0, 0);
        const hxSPoint stop = f.pad.GetPosition();
        if (row.mouse)
            f.pad.OnPointerMoved(stop);
        f.clickable = [&](const hxSPoint& p) {
            return p.x >= stop.x + row.offsetX && p.x < stop.x + row.offsetX + 20 &&
                   std::abs(p.y - stop.y) < 20;
        };
        f.Run(1);
        if (row.snaps) {
            // Not in one jump: the first update covers only part of the way.
            EXPECT_LT(f.pad.GetPosition().x, stop.x + row.offsetX) << row.offsetX;
            EXPECT_GT(f.pad.GetPosition().x, stop.x) << row.offsetX;
        }
        f.Run(10);
        EXPECT_EQ(f.pad.GetPosition().x, row.snaps ? stop.x + row.offsetX : stop.x) << row.offsetX;
        EXPECT_EQ(f.pad.GetPosition().y, stop.y);
    }
}

} // namespace
