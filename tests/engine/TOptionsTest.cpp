/*
 * Tests ParseOptions against a game's declared options. The engine's own options fill TOptions
 * fields, and the application's declared options pass through as name/value pairs in command-line
 * order. Any malformed or unknown word fails the parse and prints the usage on stdout. Parse
 * declares the application options anew on each call and builds an argv shaped like the one main
 * receives.
 */
#include "engine/TOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The application's options as a game declares them.
void DeclareApplicationOptions() {
    RT50::SetApplicationCommandLine("game", "1.2.3",
                                    {{"scene", "NAME", "start in a scene"},
                                     {"layout", "FILE", "show one layout"},
                                     {"check", "", "check the data"}});
}

// The words are taken by value, so these strings own the buffers argv points into for as long as
// ParseOptions runs; the inserted first word plays argv[0].
bool Parse(std::vector<std::string> words, RT50::TOptions& options) {
    DeclareApplicationOptions();
    words.insert(words.begin(), "fernwood");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // argv ends with a null entry, as main's does; argc counts only the words.
    argv.push_back(nullptr);
    return RT50::ParseOptions(static_cast<int>(words.size()), argv.data(), options);
}

TEST(TOptions, EngineOptionsAreReadAndTheRestKeptForTheApplication) {
    RT50::TOptions options;
    // The "--name value" and "--name=value" forms are mixed, and "--layout=" gives an empty value
    // instead of taking the next word.
    ASSERT_TRUE(Parse({"--headless", "--frames", "30", "--fixed-step=16", "--scene", "garden", "--screenshot",
                       "out.png", "--windowed", "--layout=", "--input-script", "in.txt", "--data-dir", "d",
                       "--user-dir", "u", "--check"},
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
    // A declared option with no placeholder, such as check, is stored with an empty value.
    EXPECT_EQ(options.appOptions, (Pairs{{"scene", "garden"}, {"layout", ""}, {"check", ""}}));
    EXPECT_FALSE(options.helpRequested);
    EXPECT_FALSE(options.versionRequested);
}

TEST(TOptions, MalformedEngineOptionsAreRefused) {
    // Each list must fail on its own. The cases are missing or non-numeric values, negative
    // frames, a zero or suffixed step, and a value that is itself an option. Names that match
    // nothing and values given to flags fail too.
    const std::vector<std::vector<std::string>> refused = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--fixed-step", "0"},
        {"--fixed-step", "16ms"},
        {"--screenshot"},
        {"--data-dir", "--headless"},
        {"--scen", "garden"},    // a typo of an application option
        {"garden"},              // a word that is no option
        {"-frames", "3"},        // one dash
        {"--"},                  // no name
        {"--scene"},             // an application option without its value
        {"--layout", "--check"}, // the same, followed by another option
        {"--check=yes"},         // a value for an option that takes none
        {"--headless=1"},
    };
    for (const auto& words : refused) {
        RT50::TOptions options;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Parse(words, options)) << words[0];
        const std::string output = testing::internal::GetCapturedStdout();
        // Every refusal prints the usage built from the declared program name.
        EXPECT_NE(output.find("usage: game [options]"), std::string::npos) << words[0] << "\n" << output;
    }
}

TEST(TOptions, HelpAndVersionAreAskedFor) {
    RT50::TOptions options;
    // Help and version parse as successes and only set flags; acting on them is the caller's job.
    ASSERT_TRUE(Parse({"--help"}, options));
    EXPECT_TRUE(options.helpRequested);
    ASSERT_TRUE(Parse({"--version"}, options));
    EXPECT_TRUE(options.versionRequested);
    // The version text joins the declared name and version with one space.
    EXPECT_EQ(RT50::GetVersionText(), "game 1.2.3");
    // The usage names every engine and application option with its value's placeholder.
    const std::string usage = RT50::GetUsageText();
    // "--check " with its trailing space checks that the option without a placeholder is still
    // written out.
    for (const char* written : {"--frames N", "--data-dir DIR", "--scene NAME", "--check ", "--help"})
        EXPECT_NE(usage.find(written), std::string::npos) << written << "\n" << usage;
}

TEST(TOptions, DefaultsWithoutArguments) {
    RT50::TOptions options;
    // frames is set to 5 beforehand, so the -1 below shows that parsing resets fields to their
    // defaults rather than leaving them.
    options.frames = 5;
    ASSERT_TRUE(Parse({}, options));
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.frames, -1);
    EXPECT_EQ(options.fixedStepMs, 0);
    EXPECT_TRUE(options.appOptions.empty());
}

} // namespace
