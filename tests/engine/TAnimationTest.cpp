/*
 * Checks the animation reader and the sprite that plays it. One XML text is parsed into named
 * frame sequences, and their sheet positions and times are read back. FrameAt is tried at the
 * edges of each frame's time. Unreadable files are shown to give an empty animation that a sprite
 * refuses to play. A sprite's frame is then followed as the shared clock moves on.
 */
#include "engine/TAnimation.h"

#include <gtest/gtest.h>

#include "engine/TAnimatedSprite.h"
#include "engine/TEngine.h"
#include "engine/TestFolders.h"

namespace {

using RT50::TAnimation;

// Shared by the tests below. In main, the first three frames take the sheet's 80 ms each and the
// cell-5 frame takes 200 ms, so one loop lasts 440 ms. Out sets its own time of 50 ms, so its two
// frames last 100 ms, and it plays once.
const char* const kCandle =
    R"(<animations image="anim/candle.png" frameWidth="32" frameHeight="64" frameMs="80">
  <animation name="main">
    <frames from="0" to="2"/>
    <frame cell="5" ms="200" dx="3"/>
  </animation>
  <animation name="out" loop="false" frameMs="50">
    <frame image="anim/smoke.png"/>
    <frame image="anim/smoke.png" x="10" y="20" w="30" h="40"/>
  </animation>
</animations>)";

TEST(TAnimation, ReadsFramesCellsAndTimesFromTheFile) {
    auto animation = TAnimation::Parse(kCandle, "candle.xml", false);
    ASSERT_FALSE(animation->IsEmpty()) << animation->GetError();
    const RT50::TAnimationSequence* main = animation->Find("main");
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->frames.size(), 4u);
    EXPECT_TRUE(main->loop);
    // Three 80 ms frames plus the 200 ms one give 440.
    EXPECT_EQ(main->totalMs, 80u * 3 + 200u);
    // Without the image the sheet has one column: cells go down it.
    EXPECT_EQ(main->frames[2].y, 128);
    EXPECT_EQ(main->frames[2].width, 32);
    // Cell 5 of the one-column sheet lies 5 × 64 = 320 pixels down, and dx becomes the frame's
    // horizontal offset.
    EXPECT_EQ(main->frames[3].y, 5 * 64);
    EXPECT_EQ(main->frames[3].offsetX, 3);
    const RT50::TAnimationSequence* out = animation->Find("out");
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(out->loop);
    EXPECT_EQ(out->frames[0].image, "anim/smoke.png");
    EXPECT_EQ(out->frames[1].x, 10);
    EXPECT_EQ(out->frames[1].height, 40);
    EXPECT_EQ(animation->Find("missing"), nullptr);
}

TEST(TAnimation, FrameAtFollowsDurationsAndLooping) {
    auto animation = TAnimation::Parse(kCandle, "candle.xml", false);
    const RT50::TAnimationSequence& main = *animation->Find("main");
    const RT50::TAnimationSequence& out = *animation->Find("out");
    struct Row {
        const RT50::TAnimationSequence* sequence;
        uint64_t elapsedMs;
        int frame;
    };
    // Elapsed times sit at both edges of each frame. Main's frame 2 covers 160–239 ms, 440 wraps
    // to frame 0, and 520 is 80 ms into the second loop. Out does not loop, so it holds its last
    // frame from 50 ms on, however long it runs.
    const Row rows[] = {{&main, 0, 0},   {&main, 79, 0},  {&main, 80, 1},  {&main, 239, 2},
                        {&main, 240, 3}, {&main, 439, 3}, {&main, 440, 0}, {&main, 520, 1},
                        {&out, 49, 0},   {&out, 50, 1},   {&out, 100, 1},  {&out, 100000, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(row.sequence->FrameAt(row.elapsedMs), row.frame) << row.elapsedMs;
}

TEST(TAnimation, MissingOrDamagedFilesGiveNoFramesAndNameTheFile) {
    TestFolders folders;
    // Each file fails at a different stage: unclosed XML, a wrong root element, and an element not
    // known inside an animation. none.xml is never written.
    TestFolders::Write(folders.Data() / "anim/broken.xml", "<animations>\n<animation>\n<frame cell=\"1\">\n");
    TestFolders::Write(folders.Data() / "anim/wrong.xml", "<sprites/>");
    TestFolders::Write(folders.Data() / "anim/odd.xml",
                       "<animations><animation><wobble/></animation></animations>");
    struct Row {
        const char* path;
        const char* message;
    };
    const Row rows[] = {{"anim/none.xml", "animation: anim/none.xml: cannot open"},
                        {"anim/broken.xml", "animation: anim/broken.xml: line "},
                        {"anim/wrong.xml", "not <animations>"},
                        {"anim/odd.xml", "unknown element <wobble>"}};
    for (const Row& row : rows) {
        testing::internal::CaptureStdout();
        auto animation = TAnimation::Load(row.path);
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(animation->IsEmpty()) << row.path;
        EXPECT_NE(output.find(row.message), std::string::npos) << output;
        RT50::TAnimatedSprite sprite;
        sprite.SetAnimation(animation);
        EXPECT_FALSE(sprite.Play("main"));
        EXPECT_EQ(sprite.GetFrameWidth(), 0);
        EXPECT_FALSE(sprite.IsAnimating());
    }
}

TEST(TAnimatedSprite, PlaysOnTheAnimationClockAndStopsAtTheEndOfAnOnceAnimation) {
    auto animation = TAnimation::Parse(kCandle, "candle.xml", false);
    RT50::TAnimatedSprite sprite;
    sprite.SetAnimation(animation);
    ASSERT_TRUE(sprite.Play("main"));
    EXPECT_EQ(sprite.GetFrame(), 0);
    // AdvanceWindows moves the clock the sprites read, and 85 ms falls in frame 1 (80–159 ms).
    RT50::AdvanceWindows(0.085f);
    EXPECT_EQ(sprite.GetFrame(), 1);
    RT50::AdvanceWindows(0.400f); // 485 ms: round the loop to frame 0 again
    EXPECT_EQ(sprite.GetFrame(), 0);
    EXPECT_TRUE(sprite.IsAnimating());
    sprite.SetFrame(3);
    EXPECT_EQ(sprite.GetFrame(), 3);

    RT50::TAnimatedSprite once;
    once.SetAnimation(animation);
    // This sprite starts at the current clock, so 200 ms later it is past out's 100 ms. It stays
    // on its last frame and no longer counts as animating.
    ASSERT_TRUE(once.Play("out"));
    RT50::AdvanceWindows(0.2f);
    EXPECT_EQ(once.GetFrame(), 1);
    EXPECT_FALSE(once.IsAnimating());
    // A parent reports a playing child.
    auto child = std::make_shared<RT50::TAnimatedSprite>();
    child->SetAnimation(animation);
    child->Play("main");
    once.AddChild(child);
    EXPECT_TRUE(once.IsAnimating());
}

} // namespace
