// The act value rules and the intro movie an act chooses.
#include <gtest/gtest.h>

#include "hog/hxCActTriggerComponent.h"
#include "play/hxCHOGGameLevel.h"

namespace {

// One row of the Accepts table: an act value, the act asked about, and whether that value accepts
// the act.
struct AcceptsCase {
    const char* actValue;
    int act;
    bool accepted;
};

// The rows show that both "ACT2" and a bare "7" name an act, and that a dash lists acts rather
// than spanning them, since "2-ACT4" refuses act 3 and "2-3" refuses act 4. Values that name no
// act ("", "0", "lamp", "ACTX") are accepted for act 0, and refused for act 1 wherever a row asks.
// "2-" is refused even for act 0, and a number too wide for int does not match act 1.
TEST(ActTrigger, AcceptsNamedActsOnly) {
    const AcceptsCase cases[] = {
        {"ACT2-ACT3", 3, true},
        {"2-3", 4, false},
        {"ACT10", 10, true},
        {"2-ACT4", 2, true},
        {"2-ACT4", 4, true},
        {"2-ACT4", 3, false},
        {"ACT12", 12, true},
        {"ACT12", 1, false},
        {"0", 0, true},
        {"0", 1, false},
        {"lamp", 0, true},
        {"lamp", 1, false},
        {"2-ACT4-5", 5, true},
        {"7", 7, true},
        {"", 0, true},
        {"", 1, false},
        {"2-", 0, false},
        {"ACTX", 0, true},
        {"99999999999999", 1, false},
    };
    for (const AcceptsCase& row : cases)
        EXPECT_EQ(hxCActTriggerComponent::Accepts(row.actValue, row.act), row.accepted)
            << '"' << row.actValue << "\" act " << row.act;
}

// "movie" is tried before "movie2": an entry whose act suffix names the act yields its name
// without the suffix, and one that does not is passed over. Acts 1 and 3 therefore fall through to
// "outro", which has no suffix.
TEST(GameLevel, IntroMovieFollowsTheAct) {
    hxCAttributeSet parameters;
    parameters.Set("movie", "intro-ACT2-");
    parameters.Set("movie2", "outro");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(parameters, 2), "intro");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(parameters, 1), "outro");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(parameters, 3), "outro");

    hxCAttributeSet acts;
    acts.Set("movie", "intro-ACT2-ACT3");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(acts, 3), "intro"); // the last element needs no dash
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(acts, 2), "intro");
    // No "movie2" follows here, so an act the suffix leaves out gets an empty name.
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(acts, 1), "");
    acts.Set("movie", "intro-ACT2-ACT13"); // "-ACT1-" is not found inside "-ACT13-"
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(acts, 1), "");
}

// A two-act scene that ends a chapter plays its outro after the last act only, not between the acts.
TEST(GameLevel, OutroMovieFollowsTheAct) {
    struct OutroCase {
        const char* value;
        int act;
        const char* movie;
    };
    // A value with no act suffix plays after every act. A suffix limits it to the acts it names,
    // and a ".swf" or empty value yields no movie.
    const OutroCase cases[] = {
        {"movies/end.ogv", 1, "movies/end.ogv"},
        {"movies/end.ogv", 2, "movies/end.ogv"},
        {"movies/end.ogv-ACT2-", 1, ""},
        {"movies/end.ogv-ACT2-", 2, "movies/end.ogv"},
        {"movies/end.ogv-ACT2-ACT3", 3, "movies/end.ogv"},
        {"movies/end.ogv-ACT13", 1, ""},
        {"movies/end.swf", 1, ""},
        {"", 1, ""},
    };
    for (const OutroCase& row : cases) {
        hxCAttributeSet parameters;
        parameters.Set(hxCHOGGameLevel::kOutroMovieParameter, row.value);
        EXPECT_EQ(hxCHOGGameLevel::ChooseOutroMovie(parameters, row.act), row.movie)
            << '"' << row.value << "\" act " << row.act;
    }
}

// An empty set gives "". A ".swf" first entry ends the search before "movie2" is read, and a
// missing "movie2" stops it before "movie3" is reached.
TEST(GameLevel, FlashEntryOrGapEndsTheMovieSearch) {
    hxCAttributeSet parameters;
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(parameters, 1), "");
    parameters.Set("movie", "intro.swf");
    parameters.Set("movie2", "other");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(parameters, 1), "");
    hxCAttributeSet gap;
    gap.Set("movie", "intro-ACT2-");
    gap.Set("movie3", "never");
    EXPECT_EQ(hxCHOGGameLevel::ChooseIntroMovie(gap, 1), "");
}

} // namespace
