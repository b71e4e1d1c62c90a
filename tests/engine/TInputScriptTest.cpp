#include "engine/TInputScript.h"

#include <gtest/gtest.h>

namespace {

TEST(TInputScript, ReadsPointerKeyAndTextLines) {
    RT50::TInputScript script;
    EXPECT_EQ(script.LoadText("# comment\n"
                              "0 move 10 20\r\n"
                              "0 1 10 20   # left down\n"
                              "5 12 -2\n"
                              "5 0\n"
                              "7 char \"a b\"\n",
                              "in.txt"),
              0);
    auto frame0 = script.GetEventsForFrame(0);
    ASSERT_EQ(frame0.size(), 2u);
    EXPECT_EQ(frame0[0].kind, RT50::kEventPointerMove);
    EXPECT_EQ(frame0[1].kind, RT50::kEventLeftDown);
    EXPECT_EQ(frame0[1].x, 10);
    EXPECT_EQ(frame0[1].y, 20);
    auto frame5 = script.GetEventsForFrame(5);
    ASSERT_EQ(frame5.size(), 2u);
    EXPECT_EQ(frame5[0].kind, RT50::kEventWheel);
    EXPECT_EQ(frame5[0].value, -2);
    EXPECT_EQ(frame5[1].kind, RT50::kEventCloseRequest);
    for (int i = 0; i < 3; ++i) {
        auto typed = script.GetEventsForFrame(7 + i);
        ASSERT_EQ(typed.size(), 1u);
        EXPECT_EQ(typed[0].value, "a b"[i]);
    }
    EXPECT_TRUE(script.GetEventsForFrame(10).empty());
}

TEST(TInputScript, MalformedLinesAreReportedAndSkipped) {
    RT50::TInputScript script;
    testing::internal::CaptureStdout();
    EXPECT_EQ(script.LoadText("x 1 2 3\n1 99 0 0\n1 1 5\n1 7 a\n2 char \"open\n3 1 1 2\n", "bad.txt"), 5);
    std::string output = testing::internal::GetCapturedStdout();
    for (const char* where : {"bad.txt:1:", "bad.txt:2:", "bad.txt:3:", "bad.txt:4:", "bad.txt:5:"})
        EXPECT_NE(output.find(where), std::string::npos) << where;
    EXPECT_EQ(script.GetEventsForFrame(3).size(), 1u);
}

} // namespace
