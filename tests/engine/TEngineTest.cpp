/*
 * Runs the engine's whole main loop through Run with command-line words, headless, and checks what
 * the callbacks and tasks see. Each loop test passes --fixed-step, so the clock moves by exactly
 * that many milliseconds per frame and every time it records can be written down ahead. RunWith
 * turns a word list into argv, and each frame callback draws through DrawEmptyFrame. One test
 * starts and stops the engine directly to query the headless display.
 */
#include "engine/TEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/TDisplay.h"
#include "engine/TOptions.h"
#include "engine/TSettings.h"
#include "engine/TTask.h"
#include "engine/TestFolders.h"

namespace {

// The words are taken by value so the pointers from data() stay valid for the whole Run call;
// "fernwood" becomes argv[0] and the list ends in a null pointer, as argc/argv expect.
int RunWith(std::vector<std::string> words, const RT50::TCallbacks& callbacks) {
    words.insert(words.begin(), "fernwood");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return RT50::Run(static_cast<int>(words.size()), argv.data(), callbacks);
}

// The smallest draw a frame callback makes: a window pass, then an empty frame with an empty 2D
// block inside it.
void DrawEmptyFrame() {
    RT50::RunWindowPass();
    RT50::BeginDraw();
    RT50::Begin2D();
    RT50::End2D();
    RT50::EndDraw();
}

// Records the clock in each pass-1 run.
class ClockTask : public RT50::TTask {
  public:
    bool RunsInPass(int pass) override { return pass == 1; }
    // Returns true while fewer than limit runs are recorded; with limit 3 the runs see sizes 1 and
    // 2 (true), then 3 (false).
    bool Run() override {
        seen.push_back(RT50::GetMilliseconds());
        return seen.size() < limit;
    }
    std::vector<uint32_t> seen;
    size_t limit = 1000;
};

// With a 16 ms step, init sees 0 and frames see 16, 32, 48, 64; frame numbers start at 0, and each
// frameMove gets the step in seconds.
TEST(TEngine, FixedStepRunsInitFramesAndShutdownInOrder) {
    std::vector<std::string> calls;
    std::vector<uint32_t> frameClock;
    std::vector<float> moves;
    RT50::TCallbacks callbacks;
    callbacks.init = [&] {
        calls.push_back("init@" + std::to_string(RT50::GetMilliseconds()));
        return true;
    };
    callbacks.frame = [&] {
        frameClock.push_back(RT50::GetMilliseconds());
        EXPECT_EQ(RT50::GetFrameNumber(), frameClock.size() - 1);
        DrawEmptyFrame();
    };
    callbacks.frameMove = [&](float seconds) { moves.push_back(seconds); };
    callbacks.shutdown = [&] { calls.push_back("shutdown"); };
    // Run returns 0 once --frames 4 frames are done, and the engine is stopped again afterwards.
    EXPECT_EQ(RunWith({"--headless", "--frames", "4", "--fixed-step", "16"}, callbacks), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"init@0", "shutdown"}));
    EXPECT_EQ(frameClock, (std::vector<uint32_t>{16, 32, 48, 64}));
    EXPECT_EQ(moves, (std::vector<float>{0.016f, 0.016f, 0.016f, 0.016f}));
    EXPECT_FALSE(RT50::IsEngineStarted());
}

// PostQuit in the third frame lets that frame finish, ends the loop with Run returning 7, and
// shutdown still runs once.
TEST(TEngine, PostQuitEndsTheLoopWithItsCodeAfterTheFrame) {
    int frames = 0;
    int shutdowns = 0;
    RT50::TCallbacks callbacks;
    callbacks.frame = [&] {
        if (++frames == 3)
            RT50::PostQuit(7);
        DrawEmptyFrame();
    };
    callbacks.shutdown = [&] { ++shutdowns; };
    EXPECT_EQ(RunWith({"--headless", "--fixed-step", "10"}, callbacks), 7);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(shutdowns, 1);
}

TEST(TEngine, TasksRunInPassOneAndIntervalTasksBetweenFrames) {
    ClockTask task;
    task.limit = 3; // returning false on the third run removes the task
    std::vector<uint32_t> intervalRuns;
    std::vector<std::string> order;
    RT50::TCallbacks callbacks;
    callbacks.init = [&] {
        RT50::AddTask(&task);
        RT50::AddIntervalTask(15, [&] {
            intervalRuns.push_back(RT50::GetMilliseconds());
            order.push_back("interval");
        });
        return true;
    };
    callbacks.frame = [&] {
        order.push_back("frame");
        DrawEmptyFrame();
    };
    // The task is dropped after its third run at 48. The interval task runs at each of the five
    // frame times, and before the frame callback.
    EXPECT_EQ(RunWith({"--headless", "--frames", "5", "--fixed-step", "16"}, callbacks), 0);
    EXPECT_EQ(task.seen, (std::vector<uint32_t>{16, 32, 48}));
    // With 16 ms frames an interval of 15 ms runs once between every two frames.
    EXPECT_EQ(intervalRuns, (std::vector<uint32_t>{16, 32, 48, 64, 80}));
    EXPECT_EQ(order.front(), "interval");
    EXPECT_EQ(order[1], "frame");
}

// With 100 ms frames a 15 ms interval has six periods overdue yet runs once per frame; removed in
// frame 1 (clock 200) after its run there, it runs no more.
TEST(TEngine, IntervalTaskRunsOnceAfterAStallAndCanBeRemoved) {
    RT50::TCallbacks callbacks;
    std::vector<uint32_t> runs;
    int id = 0;
    callbacks.init = [&] {
        id = RT50::AddIntervalTask(15, [&] { runs.push_back(RT50::GetMilliseconds()); });
        return true;
    };
    callbacks.frame = [&] {
        if (RT50::GetFrameNumber() == 1)
            RT50::RemoveIntervalTask(id);
        DrawEmptyFrame();
    };
    EXPECT_EQ(RunWith({"--headless", "--frames", "4", "--fixed-step", "100"}, callbacks), 0);
    EXPECT_EQ(runs, (std::vector<uint32_t>{100, 200}));
}

// Script lines give a frame number, then either a kind number with x and y, or "keydown" with a
// code, or "char" with quoted text; the "#" line yields no event.
TEST(TEngine, InputScriptEventsArriveAtTheirFrames) {
    TestFolders folders;
    auto script = TestFolders::Write(folders.root / "input.txt", "# clicks\n"
                                                                 "1 4 683 384\n"
                                                                 "1 1 683 384\n"
                                                                 "2 3 683 384\n"
                                                                 "2 keydown 27\n"
                                                                 "3 char \"Hi\"\n");
    std::vector<std::pair<uint64_t, RT50::TEvent>> seen;
    RT50::TCallbacks callbacks;
    callbacks.event = [&](const RT50::TEvent& event) {
        seen.emplace_back(RT50::GetFrameNumber(), event);
        return true;
    };
    callbacks.frame = DrawEmptyFrame;
    EXPECT_EQ(
        RunWith({"--headless", "--frames", "6", "--fixed-step", "16", "--input-script", script.string()},
                callbacks),
        0);
    // "Hi" is delivered one character per frame: 'H' at frame 3, 'i' at frame 4.
    struct Expected {
        uint64_t frame;
        int kind, value, x, y;
    } expected[] = {{1, 4, 0, 683, 384}, {1, 1, 0, 683, 384}, {2, 3, 0, 683, 384},
                    {2, 7, 27, 0, 0},    {3, 9, 'H', 0, 0},   {4, 9, 'i', 0, 0}};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].frame) << i;
        EXPECT_EQ(seen[i].second.kind, expected[i].kind) << i;
        EXPECT_EQ(seen[i].second.value, expected[i].value) << i;
        EXPECT_EQ(seen[i].second.x, expected[i].x) << i;
        EXPECT_EQ(seen[i].second.y, expected[i].y) << i;
    }
}

TEST(TEngine, MissingInputScriptOrBadOptionFailsToStart) {
    RT50::TCallbacks callbacks;
    bool initialised = false;
    callbacks.init = [&] { return initialised = true; };
    // Stdout is captured to keep the startup error text out of the test log; both failures return
    // 2 before init runs.
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunWith({"--headless", "--input-script", "/nonexistent/script.txt"}, callbacks), 2);
    EXPECT_EQ(RunWith({"--headless", "--frames", "x"}, callbacks), 2);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(initialised);
}

TEST(TEngine, ScreenshotIsThePngOfTheLogicalScreen) {
    TestFolders folders;
    std::string shot = (folders.root / "shot.png").string();
    RT50::TCallbacks callbacks;
    callbacks.init = [] {
        RT50::SetSetting("windowtitle", "Fernwood test");
        return true;
    };
    callbacks.frame = DrawEmptyFrame;
    ASSERT_EQ(RunWith({"--headless", "--frames", "2", "--fixed-step", "16", "--screenshot", shot}, callbacks),
              0);
    std::string png = TestFolders::Read(shot);
    ASSERT_GT(png.size(), 24u);
    // A PNG starts with one byte then "PNG"; its IHDR chunk holds the width at byte 16 and the
    // height at byte 20.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The PNG header's width and height (big-endian) are the logical screen's.
    auto number = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(number(16), 1366);
    EXPECT_EQ(number(20), 768);
}

// The headless display must offer a 32-bit mode of at least 1366 x 768, and a 1366 x 768 window
// fits its desktop while 1920 x 1080 does not.
TEST(TEngine, HeadlessDisplayOffersWideScreenAndAWindowThatFits) {
    RT50::TOptions options;
    options.headless = true;
    ASSERT_TRUE(RT50::StartEngine(options));
    bool wide = false;
    for (const RT50::TDisplayMode& mode : RT50::GetDisplayModes())
        wide = wide || (mode.width >= 1366 && mode.height >= 768 && mode.bitsPerPixel == 32);
    EXPECT_TRUE(wide);
    EXPECT_TRUE(RT50::WindowFitsDesktop(1366, 768));
    EXPECT_FALSE(RT50::WindowFitsDesktop(1920, 1080));
    // Called with no result checked before StopEngine, which ends what StartEngine began.
    RT50::SetDisplayMode(1024, 768, true, 0, 0);
    RT50::SetViewRect(-171, 0, 1024, 768);
    RT50::StopEngine();
}

TEST(TEngine, FormatLocalTimeUsesStrftime) {
    // "%%" gives one "%", "%Y" four digits, and the locale-dependent formats give some text.
    EXPECT_EQ(RT50::FormatLocalTime("literal %% text"), "literal % text");
    EXPECT_EQ(RT50::FormatLocalTime("%Y").size(), 4u);
    EXPECT_FALSE(RT50::FormatLocalTime("%A%x%X").empty());
}

} // namespace
