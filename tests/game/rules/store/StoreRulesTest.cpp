/*
 * Covers two timed rewards: the daily free gems with their videos, and the crown boost. For the
 * gems, DailyFreeGemClaimTime holds the end of the current window, and ClaimGift, CountVideo and
 * State work on that field and the watch count in User. The boost functions are plain arithmetic
 * on remaining seconds. Time is passed in as an argument, with -1 standing for a server time not
 * known yet.
 */
#include "game/rules/profile/User.h"
#include "game/rules/store/CrownBoost.h"
#include "game/rules/store/FreeGemRules.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

constexpr int NOW = 1798624800;  // 2026-12-30 10:00 UTC
constexpr int DAY = FreeGemRules::DAILY_WINDOW_SECONDS;

struct StateCase {
    const char* Name;
    int ClaimTime;
    int WatchCount;
    int Now;
    FreeGemState Expected;
};

// The window includes its last second: a claim time equal to Now is still Watching, one second
// earlier is GiftDue. Once it is over, the watch count no longer matters, as the case with 2
// videos shows.
TEST(FreeGemRules, ThePanelStateFollowsTheWindowOnServerTime) {
    const StateCase cases[] = {
        {"never taken (-1)", -1, 0, NOW, FreeGemState::GiftDue},
        {"never taken (old default 0)", 0, 0, NOW, FreeGemState::GiftDue},
        {"window over", NOW - 1, 2, NOW, FreeGemState::GiftDue},
        {"window ends now", NOW, 0, NOW, FreeGemState::Watching},
        {"one video left", NOW + 100, 1, NOW, FreeGemState::Watching},
        {"both videos used", NOW + 100, 2, NOW, FreeGemState::Completed},
        {"server time unknown", -1, 0, -1, FreeGemState::WaitingForTime},
    };
    for (const StateCase& c : cases)
        EXPECT_EQ(FreeGemRules::State(c.ClaimTime, c.WatchCount, c.Now), c.Expected) << c.Name;
}

// A claim moves the window end to NOW + DAY and gives the videos back. The next gift is therefore
// due at NOW + DAY + 1, not at NOW + DAY.
TEST(FreeGemRules, TheGiftOpensAWindowOfADayAndIsTakenOncePerWindow) {
    User user;
    user.DailyFreeGemClaimTime = -1;
    user.RewardedGemWatchCount = 2;
    EXPECT_EQ(FreeGemRules::ClaimGift(user, NOW), FreeGemRules::GIFT_GEMS);
    EXPECT_EQ(user.DailyFreeGemClaimTime, NOW + DAY);
    EXPECT_EQ(user.RewardedGemWatchCount, 0);
    EXPECT_EQ(FreeGemRules::ClaimGift(user, NOW + 10), 0);
    EXPECT_EQ(FreeGemRules::ClaimGift(user, NOW + DAY), 0);
    EXPECT_EQ(FreeGemRules::ClaimGift(user, NOW + DAY + 1), FreeGemRules::GIFT_GEMS);
    EXPECT_EQ(FreeGemRules::ClaimGift(user, -1), 0);
}

// The cap is one window from the given time, so NOW + 5 * DAY becomes NOW + DAY. At NOW + 10 the
// cap lies ten seconds past the stored value, and nothing changes.
TEST(FreeGemRules, AWindowStoredFromADeviceClockFarAheadIsPulledBackToOneWindow) {
    User user;
    user.DailyFreeGemClaimTime = NOW + 5 * DAY;
    user.RewardedGemWatchCount = 2;
    EXPECT_FALSE(FreeGemRules::CapClaimTime(user, -1));
    EXPECT_TRUE(FreeGemRules::CapClaimTime(user, NOW));
    EXPECT_EQ(user.DailyFreeGemClaimTime, NOW + DAY);
    EXPECT_FALSE(FreeGemRules::CapClaimTime(user, NOW + 10));
    EXPECT_EQ(FreeGemRules::State(user, NOW + DAY + 1), FreeGemState::GiftDue);
}

TEST(FreeGemRules, TwoVideosPayPerWindowAndThenNothing) {
    User user;
    ASSERT_EQ(FreeGemRules::ClaimGift(user, NOW), FreeGemRules::GIFT_GEMS);
    EXPECT_EQ(FreeGemRules::VideosLeft(user), 2);
    EXPECT_EQ(FreeGemRules::CountVideo(user), FreeGemRules::VIDEO_GEMS);
    EXPECT_EQ(FreeGemRules::CountVideo(user), FreeGemRules::VIDEO_GEMS);
    EXPECT_EQ(FreeGemRules::CountVideo(user), 0);
    EXPECT_EQ(FreeGemRules::VideosLeft(user), 0);
    EXPECT_EQ(FreeGemRules::State(user, NOW + 5), FreeGemState::Completed);
}

struct BoostCase {
    int Remaining;
    int Elapsed;
    int Expected;
};

// Each video adds 600 seconds and the sum is cut at 3600, so 3300 gains just 300. A negative rest
// is not raised to zero first: -5 gives 595.
TEST(CrownBoost, VideosAddTenMinutesUpToAnHour) {
    const std::pair<int, int> cases[] = {{0, 600}, {3000, 3600}, {3300, 3600}, {3600, 3600}, {-5, 595}};
    for (auto [before, after] : cases) EXPECT_EQ(CrownBoost::AddVideo(before), after) << before;
}

// A negative elapsed time, as after a clock stepping back, must not lengthen the boost: 600 with
// -50 stays 600.
TEST(CrownBoost, RunsDownByElapsedServerTimeAndStopsAtZero) {
    const BoostCase cases[] = {{600, 1, 599}, {600, 600, 0},   {600, 1000, 0},
                               {600, 0, 600}, {600, -50, 600}, {0, 10, 0}};
    for (const BoostCase& c : cases)
        EXPECT_EQ(CrownBoost::RunDown(c.Remaining, c.Elapsed), c.Expected) << c.Remaining << " " << c.Elapsed;
}

TEST(CrownBoost, MultipliesOnlyWhileTimeRemains) {
    EXPECT_EQ(CrownBoost::Factor(1), CrownBoost::FACTOR);
    EXPECT_EQ(CrownBoost::Factor(0), 1.0f);
}

}  // namespace
