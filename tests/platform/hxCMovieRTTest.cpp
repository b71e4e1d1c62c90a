/*
 * Tests for movie playback through the movie registry and the audio manager held in the core
 * registry. The fixture runs audio on the silent output and sets both registry entries, then
 * clears them in tear-down. Playing a movie starts a soundtrack in the music group, named after
 * the movie. A movie played with true becomes the registry's exclusive movie, the only one
 * UpdateMovies advances while it exists. Cases cover reaching the end, stopping, deleting, missing
 * files, a file without video and showing frames on a sprite.
 */
#include "platform/hxCMovieRT.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/hxCoreRegistry.h"
#include "engine/TAudioTestSupport.h"
#include "platform/TTheoraMovieWindow.h"
#include "platform/hxCAudioManagerRT.h"
#include "platform/hxCMovieRegistry.h"
#include "platform/hxCSpriteRT.h"

namespace {

const std::string kFixture = "movies/fixture.ogv"; // 10 frames a second, 6 frames
// This is the name SoundtrackName gives kFixture: the part before its last dot followed by
// Audio.ogg.
const std::string kSoundtrack = "movies/fixtureAudio.ogg";

// A movie registry and an audio manager on the silent output, with the fixtures as the data folder.
class Movie : public testing::Test {
  protected:
    void SetUp() override {
        output = std::make_unique<AudioTestOutput>(RT50::TAudioOutput::Silent);
        hxGetCore().audioManager.Set(&audio);
        hxGetCore().movieRegistry.Set(&registry);
    }
    void TearDown() override {
        hxGetCore().movieRegistry.Set(nullptr);
        hxGetCore().audioManager.Set(nullptr);
    }

    // Declared first, so it is destroyed after the audio manager and the registry.
    std::unique_ptr<AudioTestOutput> output;
    hxCAudioManagerRT audio;
    hxCMovieRegistry registry;
};

TEST(MovieSoundtrack, IsTheNameCutBeforeItsLastDotFollowedByAudioOgg) {
    const struct {
        const char* movie;
        const char* soundtrack;
    } cases[] = {
        {"movies/intro.ogv", "movies/introAudio.ogg"},
        {"movies/intro", "movies/introAudio.ogg"},
        {"intro.final.ogv", "intro.finalAudio.ogg"},
        {"movies.v2/intro", "movies.v2/introAudio.ogg"},
    };
    // 'movies.v2/intro' keeps its whole name, so a dot inside a folder is not taken as the start
    // of an extension.
    for (const auto& row : cases)
        EXPECT_EQ(hxCMovieRT::SoundtrackName(row.movie), row.soundtrack) << row.movie;
}

TEST_F(Movie, PlaysWithItsSoundtrackAndReportsItsEnd) {
    auto movie = NewMovie();
    movie->Play(kFixture, true);
    EXPECT_EQ(registry.GetExclusive(), movie.get());
    EXPECT_TRUE(audio.IsSoundPlaying(kSoundtrack));
    EXPECT_EQ(audio.GetMusicName(), kSoundtrack) << "a soundtrack plays in the music group";
    ASSERT_TRUE(movie->HasVideoWindow());
    EXPECT_FALSE(movie->IsFinished());
    int updates = 0;
    // The cap of 100 updates bounds the loop if the movie never finishes.
    while (!movie->IsFinished() && updates < 100) {
        registry.UpdateMovies(16);
        ++updates;
    }
    EXPECT_TRUE(movie->IsFinished());
    // Six frames of 100 ms and the end at the seventh frame time: 700 ms, the 44th update of 16 ms.
    EXPECT_EQ(updates, 44);
    EXPECT_EQ(movie->GetVideoWindow()->GetFrameCount(), 6);
    // Destroying the exclusive movie releases its exclusive place in the registry.
    movie.reset();
    EXPECT_EQ(registry.GetExclusive(), nullptr);
}

TEST_F(Movie, StoppingEndsTheMovieAndItsSoundtrack) {
    auto movie = NewMovie();
    movie->Play(kFixture, true);
    // 150 ms is past the first frame, so Stop interrupts a movie in the middle of playback.
    registry.UpdateMovies(150);
    movie->Stop();
    EXPECT_TRUE(movie->IsFinished());
    EXPECT_FALSE(movie->HasVideoWindow());
    EXPECT_FALSE(audio.IsSoundPlaying(kSoundtrack));
    movie->Stop(); // a second stop does nothing
    EXPECT_TRUE(movie->IsFinished());
}

TEST_F(Movie, DeletingAPlayingMovieStopsItsSoundtrackAndLeavesTheRegistry) {
    auto movie = NewMovie();
    movie->Play(kFixture, false);
    // A movie played without exclusivity is still listed in the registry.
    ASSERT_EQ(registry.GetMovies().size(), 1u);
    movie.reset();
    EXPECT_TRUE(registry.GetMovies().empty());
    EXPECT_FALSE(audio.IsSoundPlaying(kSoundtrack));
}

TEST_F(Movie, AMissingFilePlaysNothingAndNeverFinishesByItself) {
    auto movie = NewMovie();
    // A missing file is reported on standard output, which is captured here to check that the
    // message names the file.
    testing::internal::CaptureStdout();
    movie->Play("movies/nowhere.ogv", true);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("movies/nowhere.ogv"), std::string::npos);
    EXPECT_FALSE(movie->HasVideoWindow());
    EXPECT_EQ(registry.GetExclusive(), nullptr);
    EXPECT_TRUE(audio.GetActiveSounds().empty());
    // 5000 ms is far beyond the fixture's 700 ms, yet a movie that never opened stays unfinished.
    registry.UpdateMovies(5000);
    EXPECT_FALSE(movie->IsFinished());
}

TEST_F(Movie, AFileWithoutVideoFinishesAtTheFirstQuestion) {
    auto movie = NewMovie();
    testing::internal::CaptureStdout();
    movie->Play("movies/vorbisOnly.ogv", true);
    // The output is captured only to keep the diagnostic out of the test log.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(movie->IsFinished());
}

TEST_F(Movie, AnExclusiveMovieIsTheOnlyOneAdvanced) {
    auto background = NewMovie();
    background->Play(kFixture, false);
    auto cutScene = NewMovie();
    cutScene->Play(kFixture, true);
    // At 10 frames a second, 100 ms is one frame. Only the exclusive cut scene gets it, and the
    // background movie moves only once the cut scene is gone.
    registry.UpdateMovies(100);
    EXPECT_EQ(cutScene->GetVideoWindow()->GetFrameCount(), 1);
    EXPECT_EQ(background->GetVideoWindow()->GetFrameCount(), 0);
    cutScene.reset();
    registry.UpdateMovies(100);
    EXPECT_EQ(background->GetVideoWindow()->GetFrameCount(), 1);
}

TEST_F(Movie, ASpriteShowsTheFramesScaledToItsOwnSize) {
    auto movie = NewMovie();
    movie->Play(kFixture, true);
    auto sprite = NewSprite();
    sprite->CreateBlank(128, 96, 3, 0);
    sprite->ShowMovie(movie);
    // The sprite draws the movie's frame texture directly rather than a copy.
    EXPECT_EQ(sprite->GetEngineSprite()->GetTexture(), movie->GetFrameTexture());
    // A scale of 2 on both axes means the frames are drawn at twice their size to fill 128 by 96,
    // so the frames are 64 by 48.
    EXPECT_FLOAT_EQ(sprite->GetScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->GetScaleY(), 2.0f);
    // The width reported is the sprite's own 128, not the frame width.
    EXPECT_EQ(sprite->GetWidth(), 128);
}

} // namespace
