/*
 * Tests that TInputScript turns a text script of frame-numbered lines into per-frame TEvent lists.
 * LoadText parses the whole text at once and returns how many lines were malformed; it prints each
 * of those lines on stdout as "file:line:" and skips it. GetEventsForFrame is then asked frame by
 * frame. The pad lines map to the pad script kinds, which IsPadScriptKind recognises.
 */
#include "engine/TInputScript.h"
#include "engine/TGamepad.h"

#include <gtest/gtest.h>

namespace {

TEST(TInputScript, ReadsPointerKeyAndTextLines) {
    RT50::TInputScript script;
    // The text mixes a whole-line comment, a CRLF ending, a trailing comment and numeric event
    // codes; the expected 0 means none of these counts as malformed.
    EXPECT_EQ(script.LoadText("# comment\n"
                              "0 move 10 20\r\n"
                              "0 1 10 20   # left down\n"
                              "5 12 -2\n"
                              "5 0\n"
                              "7 char \"a b\"\n",
                              "in.txt"),
              0);
    // Both frame 0 lines come back in file order: the named move first, then code 1, which reads
    // as a left press carrying its coordinates.
    auto frame0 = script.GetEventsForFrame(0);
    ASSERT_EQ(frame0.size(), 2u);
    EXPECT_EQ(frame0[0].kind, RT50::kEventPointerMove);
    EXPECT_EQ(frame0[1].kind, RT50::kEventLeftDown);
    EXPECT_EQ(frame0[1].x, 10);
    EXPECT_EQ(frame0[1].y, 20);
    // Frame 5 holds a wheel event with its signed amount in value, then the code 0 line as a close
    // request.
    auto frame5 = script.GetEventsForFrame(5);
    ASSERT_EQ(frame5.size(), 2u);
    EXPECT_EQ(frame5[0].kind, RT50::kEventWheel);
    EXPECT_EQ(frame5[0].value, -2);
    EXPECT_EQ(frame5[1].kind, RT50::kEventCloseRequest);
    // A quoted char line yields one character per frame from its own frame on: "a b" gives 'a' at
    // 7, ' ' at 8 and 'b' at 9, so the space inside the quotes is kept.
    for (int i = 0; i < 3; ++i) {
        auto typed = script.GetEventsForFrame(7 + i);
        ASSERT_EQ(typed.size(), 1u);
        EXPECT_EQ(typed[0].value, "a b"[i]);
    }
    // Once the text is used up nothing more is scheduled, so frame 10 is empty.
    EXPECT_TRUE(script.GetEventsForFrame(10).empty());
}

TEST(TInputScript, MalformedLinesAreReportedAndSkipped) {
    RT50::TInputScript script;
    testing::internal::CaptureStdout();
    // Five of the six lines are malformed and the return counts them; the well-formed last line
    // still loads as frame 3's only event.
    EXPECT_EQ(script.LoadText("x 1 2 3\n1 99 0 0\n1 1 5\n1 7 a\n2 char \"open\n3 1 1 2\n", "bad.txt"), 5);
    std::string output = testing::internal::GetCapturedStdout();
    // Only the location prefix of each report is checked, not its wording.
    for (const char* where : {"bad.txt:1:", "bad.txt:2:", "bad.txt:3:", "bad.txt:4:", "bad.txt:5:"})
        EXPECT_NE(output.find(where), std::string::npos) << where;
    EXPECT_EQ(script.GetEventsForFrame(3).size(), 1u);
}

// A virtual pad's lines: buttons by SDL's name or number, the stick as two axes; a button name that is no
// button, and a stick without both axes, are malformed.
TEST(TInputScript, ReadsPadLines) {
    RT50::TInputScript script;
    testing::internal::CaptureStdout();
    // The return of 2 counts the last two lines; the five before them must each produce the event
    // listed in rows.
    EXPECT_EQ(script.LoadText("1 padattach\n"
                              "2 paddown a\n"
                              "2 padup 14\n"
                              "3 padstick -32768 200\n"
                              "4 paddetach\n"
                              "5 paddown trigger\n"
                              "5 padstick 3\n",
                              "pad.txt"),
              2);
    // The captured reports are thrown away, which keeps them out of the test log.
    testing::internal::GetCapturedStdout();
    struct Row {
        uint64_t frame;
        int kind, value, x, y;
    };
    // Button values are compared with FindPadButton's result instead of fixed numbers, so "padup
    // 14" must resolve to the same button as the name "dpright". The stick's two axes land in x
    // and y, and -32768 is accepted.
    const Row rows[] = {{1, RT50::kScriptPadAttach, 0, 0, 0},
                        {2, RT50::kScriptPadButtonDown, RT50::FindPadButton("a"), 0, 0},
                        {2, RT50::kScriptPadButtonUp, RT50::FindPadButton("dpright"), 0, 0},
                        {3, RT50::kScriptPadStick, 0, -32768, 200},
                        {4, RT50::kScriptPadDetach, 0, 0, 0}};
    size_t index = 0;
    // Rows are consumed in frame order, so an extra, missing or misplaced event fails the index or
    // frame check; ASSERT_LT stops reads past the table.
    for (uint64_t frame = 1; frame <= 5; ++frame)
        for (const RT50::TEvent& event : script.GetEventsForFrame(frame)) {
            ASSERT_LT(index, std::size(rows));
            const Row& row = rows[index++];
            EXPECT_EQ(frame, row.frame);
            EXPECT_TRUE(RT50::IsPadScriptKind(event.kind));
            EXPECT_EQ(event.kind, row.kind);
            EXPECT_EQ(event.value, row.value);
            EXPECT_EQ(event.x, row.x);
            EXPECT_EQ(event.y, row.y);
        }
    // Every row was matched, so no expected event was dropped.
    EXPECT_EQ(index, std::size(rows));
}

} // namespace
