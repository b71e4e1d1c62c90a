#include "engine/TOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool Parse(std::vector<std::string> words, RT50::TOptions& options) {
    words.insert(words.begin(), "fernwood");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return RT50::ParseOptions(static_cast<int>(words.size()), argv.data(), options);
}

TEST(TOptions, EngineOptionsAreReadAndTheRestKeptForTheApplication) {
    RT50::TOptions options;
    ASSERT_TRUE(Parse({"--headless", "--frames", "30", "--fixed-step=16", "--scene", "garden", "--screenshot",
                       "out.png", "--windowed", "--layout", "--input-script", "in.txt", "--data-dir", "d",
                       "--user-dir", "u"},
                      options));
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.windowed);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.fixedStepMs, 16);
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_EQ(options.inputScriptPath, "in.txt");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.userDir, "u");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(options.appOptions, (Pairs{{"scene", "garden"}, {"layout", ""}}));
}

TEST(TOptions, MalformedEngineOptionsAreRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--fixed-step", "0"},
        {"--fixed-step", "16ms"},
        {"--screenshot"},
        {"--data-dir", "--headless"},
    };
    for (const auto& words : refused) {
        RT50::TOptions options;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Parse(words, options)) << words[0];
        EXPECT_NE(testing::internal::GetCapturedStdout(), "") << words[0];
    }
}

TEST(TOptions, DefaultsWithoutArguments) {
    RT50::TOptions options;
    options.frames = 5;
    ASSERT_TRUE(Parse({}, options));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, -1);
    EXPECT_EQ(options.fixedStepMs, 0);
    EXPECT_TRUE(options.appOptions.empty());
}

} // namespace
