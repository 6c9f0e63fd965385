/*
 * Checks when a player is asked to rate the game, and that the same threshold is not used twice.
 * Due only reads the profile and names the threshold to ask for: 1 past wave 50, 2 past wave 30, 3
 * past wave 10, or none. Spend then marks that threshold in the profile, so a caller must use
 * both, in that order. Whether the question was already put in this session is passed in
 * separately.
 */
#include "game/rules/profile/RatingPrompt.h"

#include "game/rules/profile/User.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ringfort {
namespace {

// The cases below fill the fields by position, so a new field must be added to them in the same
// place.
struct DueCase {
    const char* name;
    bool isInGame;
    bool submitted;
    bool askedThisSession;
    std::vector<int> highestWaves;
    std::array<bool, 3> askedBefore;  // requested 1, 2, 3
    int due;
};

class RatingPromptDueTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(RatingPromptDueTest, TheBestWavePicksTheHighestThresholdNotYetAsked) {
    const DueCase& c = GetParam();
    User user;
    user.IsInGame = c.isInGame;
    user.IsRateUsSubmitted = c.submitted;
    user.HighestWaves = c.highestWaves;
    user.IsRateUsRequested1 = c.askedBefore[0];
    user.IsRateUsRequested2 = c.askedBefore[1];
    user.IsRateUsRequested3 = c.askedBefore[2];
    EXPECT_EQ(RatingPrompt::Due(user, c.askedThisSession), c.due);
}

// The waves must be passed, not just reached, so 50 still falls to threshold 2. Only the first
// entry of the wave list counts: {31, 90} gives 2 although 90 is past 50. The names become part of
// the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, RatingPromptDueTest,
    ::testing::Values(DueCase{"PastFifty", true, false, false, {51}, {false, false, false}, 1},
                      DueCase{"FiftyIsNotPast", true, false, false, {50}, {false, false, false}, 2},
                      DueCase{"PastThirtyFirstEntryCounts", true, false, false, {31, 90}, {false, false, false}, 2},
                      DueCase{"PastTen", true, false, false, {11}, {false, false, false}, 3},
                      DueCase{"TenIsNotPast", true, false, false, {10}, {false, false, false}, 0},
                      DueCase{"FiftyAfterThirtyWasAsked", true, false, false, {60}, {false, true, true}, 1},
                      DueCase{"ThirtyAlreadyAsked", true, false, false, {40}, {false, true, true}, 0},
                      DueCase{"EverythingAsked", true, false, false, {900}, {true, true, true}, 0},
                      DueCase{"NoRunInProgress", false, false, false, {60}, {false, false, false}, 0},
                      DueCase{"AlreadyRated", true, true, false, {60}, {false, false, false}, 0},
                      DueCase{"AskedThisSession", true, false, true, {60}, {false, false, false}, 0},
                      DueCase{"NoWavesYet", true, false, false, {}, {false, false, false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

std::array<bool, 3> Asked(const User& user) {
    return {user.IsRateUsRequested1, user.IsRateUsRequested2, user.IsRateUsRequested3};
}

TEST(RatingPromptTest, AFreshProfileAtWaveSixtyIsAskedOnceAndNeverAgain) {
    User user;
    user.IsInGame = true;
    user.HighestWaves = {60};
    int due = RatingPrompt::Due(user, false);
    ASSERT_EQ(due, 1);
    // Spending a threshold also marks the lower ones. With only the first marked, wave 60 would
    // still be past 30 and 10, and the player would be asked twice more.
    RatingPrompt::Spend(user, due);
    EXPECT_EQ(Asked(user), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(RatingPrompt::Due(user, false), RatingPrompt::NONE) << "a later run of the app";
}

TEST(RatingPromptTest, WaveThirtyFiveAsksOnceThenFiftyOneAsksAgainInALaterSession) {
    User user;
    user.IsInGame = true;
    user.HighestWaves = {35};
    // Wave 35 is past 30, so threshold 2 is spent along with 3, and the one for wave 50 stays
    // open.
    RatingPrompt::Spend(user, RatingPrompt::Due(user, false));
    EXPECT_EQ(Asked(user), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(RatingPrompt::Due(user, false), RatingPrompt::NONE);
    user.HighestWaves = {51};
    // The refusal comes from the session flag alone, since the same profile is due as soon as the
    // flag is false.
    EXPECT_EQ(RatingPrompt::Due(user, true), RatingPrompt::NONE) << "the same session";
    int due = RatingPrompt::Due(user, false);
    EXPECT_EQ(due, 1);
    RatingPrompt::Spend(user, due);
    EXPECT_EQ(Asked(user), (std::array<bool, 3>{true, true, true}));
}

TEST(RatingPromptTest, SpendingNothingLeavesEveryThresholdOpen) {
    User user;
    RatingPrompt::Spend(user, RatingPrompt::NONE);
    EXPECT_EQ(Asked(user), (std::array<bool, 3>{false, false, false}));
    // The lowest threshold has none below it, so the two higher ones remain open.
    RatingPrompt::Spend(user, 3);
    EXPECT_EQ(Asked(user), (std::array<bool, 3>{false, false, true}));
}

}  // namespace
}  // namespace ringfort
