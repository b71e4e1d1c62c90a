/*
 * Plays small Theora fixture movies through TVideoWindowRT and checks frame timing, decoded
 * colours and how damaged files end. The fixture points the data folder at the source tree's
 * fixtures for each test. Advance adds elapsed milliseconds to an accumulator and decodes at most
 * one frame per call once a frame time has built up. When no frame follows, the window ends, drops
 * its texture and calls OnEnd once.
 */
#include "engine/TVideoWindowRT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/TFile.h"
#include "engine/TestFolders.h"

namespace {

// tests/fixtures/movies/fixture.ogv (see make_fixtures.sh there): 64 x 48, 10 frames a second, 6 frames;
// frame n is TOP[n] above row 24 and BOTTOM[n] below.
struct Rgb {
    int red, green, blue;
};
// The expected colour above row 24 for each frame, indexed by frame number.
const Rgb kTop[] = {{200, 40, 40},  {40, 200, 40},  {40, 40, 200},
                    {220, 220, 60}, {60, 220, 220}, {240, 240, 240}};
// The same for the rows below 24.
const Rgb kBottom[] = {{20, 20, 20},  {128, 128, 128}, {200, 100, 30},
                       {90, 30, 160}, {30, 90, 60},    {10, 10, 80}};
constexpr int kFixtureFrames = 6;
constexpr int kFixtureFrameMs = 100;
// Lossy coding and the integer conversion together stay within this distance per channel.
constexpr int kTolerance = 12;

class VideoWindow : public testing::Test {
  protected:
    // Fixture paths are resolved against the data folder, so it is switched here and restored in
    // TearDown, which also runs after a failed assertion.
    void SetUp() override {
        oldData = RT50::GetDataFolder();
        RT50::SetDataFolder(FERNWOOD_SOURCE_DIR "/tests/fixtures");
    }
    void TearDown() override { RT50::SetDataFolder(oldData); }

    std::string oldData;
};

// Counts the end operations.
class CountingWindow : public RT50::TVideoWindowRT {
  public:
    // Lets tests check that OnEnd runs once at the end and never when opening fails.
    void OnEnd() override { ++ends; }
    int ends = 0;
};

Rgb PixelAt(RT50::TTexture& texture, int x, int y) {
    int pitch = 0;
    // The row stride is applied as a count of pixels, since it indexes the uint32_t pointer
    // directly. The lock is released before any check.
    const uint32_t pixel = texture.LockPixels(pitch)[y * pitch + x];
    texture.UnlockPixels();
    EXPECT_EQ(pixel >> 24, 0xFFu) << "frames are opaque";
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

void ExpectNear(const Rgb& actual, const Rgb& expected, const std::string& where) {
    EXPECT_NEAR(actual.red, expected.red, kTolerance) << where;
    EXPECT_NEAR(actual.green, expected.green, kTolerance) << where;
    EXPECT_NEAR(actual.blue, expected.blue, kTolerance) << where;
}

TEST_F(VideoWindow, FramesComeOutAtTheirTimesWithTheirSourcePictures) {
    CountingWindow window;
    ASSERT_TRUE(window.OpenMovie("movies/fixture.ogv", true));
    EXPECT_EQ(window.GetFrameTimeMs(), kFixtureFrameMs);
    ASSERT_TRUE(window.GetTexture());
    EXPECT_EQ(window.GetTexture()->GetWidth(), 64);
    EXPECT_EQ(window.GetTexture()->GetHeight(), 48);
    // Opening decodes no frame; the first one appears only after its frame time.
    EXPECT_FALSE(window.IsFrameReady());

    // Updates every 16 ms: frame n (from 0) is decoded in the update where the clock first reaches
    // (n + 1) x 100 ms, one frame per update.
    int clockMs = 0;
    int decoded = 0;
    while (decoded < kFixtureFrames) {
        clockMs += 16;
        ASSERT_LT(clockMs, 2000) << "the movie stalled";
        const bool frame = window.Advance(16);
        // Worked case: at 112 ms, 112 / 100 = 1 exceeds 0 decoded, so frame 0 comes out. Frame 1
        // waits until 208 ms, because at 192 ms the quotient is still 1.
        ASSERT_EQ(frame, clockMs / kFixtureFrameMs > decoded) << "at " << clockMs << " ms";
        if (!frame)
            continue;
        const std::string where = "frame " + std::to_string(decoded);
        // The four sample points lie clear of row 24, two above it and two below.
        ExpectNear(PixelAt(*window.GetTexture(), 5, 5), kTop[decoded], where + " top left");
        ExpectNear(PixelAt(*window.GetTexture(), 60, 18), kTop[decoded], where + " top right");
        ExpectNear(PixelAt(*window.GetTexture(), 5, 42), kBottom[decoded], where + " bottom left");
        ExpectNear(PixelAt(*window.GetTexture(), 60, 30), kBottom[decoded], where + " bottom right");
        ++decoded;
    }
    EXPECT_TRUE(window.IsFrameReady());
    EXPECT_FALSE(window.IsEnded());
    EXPECT_EQ(window.ends, 0);

    // The next frame time finds the end: the texture goes and the end operation runs once.
    for (int update = 0; update < 10 && !window.IsEnded(); ++update)
        window.Advance(16);
    EXPECT_TRUE(window.IsEnded());
    EXPECT_FALSE(window.IsFrameReady());
    EXPECT_FALSE(window.GetTexture());
    EXPECT_EQ(window.ends, 1);
    // Once the movie has ended, neither a large step nor a direct NextFrame yields a frame or
    // repeats OnEnd.
    EXPECT_FALSE(window.Advance(1000));
    EXPECT_FALSE(window.NextFrame());
    EXPECT_EQ(window.ends, 1);
}

TEST_F(VideoWindow, ABacklogStaysInTheAccumulatorOneFramePerUpdate) {
    RT50::TVideoWindowRT window;
    ASSERT_TRUE(window.OpenMovie("movies/fixture.ogv", true));
    // 350 ms covers three frame times, yet only one frame is decoded, and 350 - 100 = 250 stays
    // owed.
    EXPECT_TRUE(window.Advance(350));
    EXPECT_EQ(window.GetFrameAccumulatorMs(), 250);
    EXPECT_EQ(window.GetFrameCount(), 1);
    // Zero-length updates drain the backlog one frame each: 250 to 150, then 150 to 50. At that
    // point 50 is short of a frame.
    EXPECT_TRUE(window.Advance(0));
    EXPECT_TRUE(window.Advance(0));
    EXPECT_FALSE(window.Advance(0));
    EXPECT_EQ(window.GetFrameCount(), 3);
    EXPECT_EQ(window.GetFrameAccumulatorMs(), 50);
}

TEST_F(VideoWindow, DamagedMoviesEndAtOnceWithALineNamingTheFile) {
    const struct {
        const char* file;
        const char* problem;
    } cases[] = {
        {"movies/empty.ogv", "no Theora video stream"},
        {"movies/headersCut.ogv", "Theora"},
        {"movies/vorbisOnly.ogv", "no Theora video stream"},
        {"movies/notThere.ogv", "cannot be opened"},
        {"../outside.ogv", "cannot be opened"},
    };
    for (const auto& row : cases) {
        CountingWindow window;
        testing::internal::CaptureStdout();
        // Opening fails and the window counts as ended at once, with no texture and without OnEnd.
        EXPECT_FALSE(window.OpenMovie(row.file, true)) << row.file;
        const std::string output = testing::internal::GetCapturedStdout();
        // The report names the requested path, even one pointing outside the data folder.
        EXPECT_NE(output.find(std::string("movie: ") + row.file), std::string::npos) << output;
        EXPECT_NE(output.find(row.problem), std::string::npos) << output;
        EXPECT_TRUE(window.IsEnded()) << row.file;
        EXPECT_FALSE(window.GetTexture()) << row.file;
        EXPECT_FALSE(window.Advance(1000)) << row.file;
        EXPECT_EQ(window.ends, 0) << row.file;
    }
}

TEST_F(VideoWindow, ATruncatedMovieEndsAfterItsWholeFrames) {
    CountingWindow window;
    ASSERT_TRUE(window.OpenMovie("movies/truncated.ogv", true));
    int frames = 0;
    // Each update supplies a full frame time, so every update can yield a frame until the cut-off
    // data runs out.
    for (int update = 0; update < 100 && !window.IsEnded(); ++update)
        frames += window.Advance(kFixtureFrameMs) ? 1 : 0;
    EXPECT_TRUE(window.IsEnded());
    EXPECT_LT(frames, kFixtureFrames);
    EXPECT_EQ(window.ends, 1);
}

TEST_F(VideoWindow, ArbitraryBytesAfterTheHeadersNeverCrash) {
    // The fixture's headers followed by garbage: the decoder skips what it cannot read and the movie ends.
    std::string bytes;
    {
        RT50::TFile file;
        ASSERT_TRUE(file.Open("movies/fixture.ogv", RT50::TFile::Mode::Read));
        bytes.resize(static_cast<size_t>(file.GetSize()));
        file.Read(bytes.data(), static_cast<int64_t>(bytes.size()));
    }
    uint32_t seed = 12345;
    // From one third of the way in, every seventh byte is overwritten with bits 16 to 23 of a
    // fixed-seed generator, so the damage is identical on every run.
    for (size_t index = bytes.size() / 3; index < bytes.size(); index += 7) {
        seed = seed * 1103515245u + 12345u;
        bytes[index] = static_cast<char>(seed >> 16);
    }
    TestFolders folders;
    TestFolders::Write(folders.Data() / "movies/garbage.ogv", bytes);
    RT50::TVideoWindowRT window;
    // Whether opening succeeds is not checked; only reaching the end within 200 updates is.
    window.OpenMovie("movies/garbage.ogv", true);
    for (int update = 0; update < 200 && !window.IsEnded(); ++update)
        window.Advance(kFixtureFrameMs);
    EXPECT_TRUE(window.IsEnded());
}

} // namespace
