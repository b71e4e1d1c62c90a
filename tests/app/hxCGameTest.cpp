#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/hxCGame.h"
#include "core/hxCoreRegistry.h"
#include "platform/hxCTextureManager.h"

// A replayable run starts the random generator from a known state; otherwise the clock's seed stands.
TEST(GameSeed, FixedStepAndSeedOptionMakeRunsReplayable) {
    struct Case {
        std::optional<std::string> seedOption;
        bool fixedStep;
        std::optional<uint32_t> expected;
    };
    const Case cases[] = {
        {std::nullopt, false, std::nullopt},             // play stays varied
        {std::nullopt, true, hxCGame::kFixedStepSeed},   // a fixed clock step replays
        {std::string("12345"), false, 12345u},           // --seed alone replays too
        {std::string("7"), true, 7u},                    // --seed wins over the fixed step's seed
        {std::string("4294967295"), false, 4294967295u}, // the whole 32-bit range
        {std::string("4294967296"), true, std::nullopt}, // out of range: reported, clock seed
        {std::string("-1"), false, std::nullopt},        // negative
        {std::string("12ab"), false, std::nullopt},      // not a number
        {std::string(""), false, std::nullopt},          // no value
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(hxCGame::ChooseReplaySeed(c.seedOption, c.fixedStep), c.expected)
            << c.seedOption.value_or("(none)") << " fixed step " << c.fixedStep;
        const std::string output = testing::internal::GetCapturedStdout();
        const bool malformed = c.seedOption && !c.expected;
        EXPECT_EQ(output.find("--seed needs a whole number") != std::string::npos, malformed) << output;
    }
}

namespace {
struct PreloadProbe : hxCGame {
    void OnGuiPreloaded() override { preloadedWhenCalled = hxGetTextureManager()->IsInLastingCache(kUp); }
    static constexpr const char* kUp = "gui/graphics/buttons/generic/buttonup.png";
    bool preloadedWhenCalled = false;
};
} // namespace

// The generic button images stay loaded for the whole run; the title's hook runs once they are.
TEST(GameStartUp, GenericButtonImagesArePreloadedBeforeTheTitlesHook) {
    hxCTextureManager textures;
    hxGetCore().textureManager.Set(&textures);
    PreloadProbe game;
    game.PreloadGuiImages();
    for (const char* image : {"gui/graphics/buttons/generic/buttondown.png", PreloadProbe::kUp,
                              "gui/graphics/buttons/generic/buttonrollover.png"})
        EXPECT_TRUE(textures.IsInLastingCache(image)) << image;
    EXPECT_TRUE(game.preloadedWhenCalled);
    hxGetCore().textureManager.Set(nullptr);
}
