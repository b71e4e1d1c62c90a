/*
 * Tests three small engine services. Settings are global values stored by key, where the last
 * write wins. TGameState records each Set call as a text pair in call order. OpenWebPage opens
 * only web addresses and prints "web page: refused" for anything else.
 */
#include "engine/TSettings.h"

#include <gtest/gtest.h>

#include "engine/TGameState.h"
#include "engine/TShell.h"

namespace {

TEST(TSettings, StoresValuesByKeyAndTheLastWriteWins) {
    // An unset key reads as an empty string.
    EXPECT_EQ(RT50::GetSetting("never-set-key"), "");
    RT50::SetSetting("gamename", "orchard");
    RT50::SetSetting("gamename", "orchard2Project");
    RT50::SetSetting("windowtitle", "Fernwood"); // no window yet: only stored
    EXPECT_EQ(RT50::GetSetting("gamename"), "orchard2Project");
    EXPECT_EQ(RT50::GetSetting("windowtitle"), "Fernwood");
    // Keys are case-sensitive: "GameName" is not "gamename".
    EXPECT_EQ(RT50::GetSetting("GameName"), "");
}

TEST(TGameState, RecordsEveryPairInOrder) {
    RT50::TGameState state;
    state.Set("level", "garden");
    // A number is recorded as its decimal text.
    state.Set("score", 120);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(state.GetRecorded(), (Pairs{{"level", "garden"}, {"score", "120"}}));
}

TEST(TShell, OnlyWebAddressesAreOpened) {
    // The refused list covers other schemes, a local path, an option-like word, the empty string,
    // an embedded newline and a scheme that only begins with "http".
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)",
                             "/usr/bin/xterm",     "--help",
                             "ftp://example.com",  "",
                             "http://a\nb",        "httpx://a"};
    for (const char* url : refused) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(RT50::OpenWebPage(url)) << url;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("web page: refused"), std::string::npos) << url;
    }
}

} // namespace
