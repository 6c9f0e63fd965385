/*
 * Checks the three lines of text that the offline earnings popup builds from a result, without
 * opening a menu.
 */
#include "game/screens/menu/OfflineEarningsPopup.h"

#include <gtest/gtest.h>

namespace ringfort {
namespace {

// Paid time is capped as min(away, cap): 90061 seconds away under a 7200 cap pays for 7200.
OfflineEarningsResult Result(int away, int cap, double crowns) {
    OfflineEarningsResult result;
    result.AwaySeconds = away;
    result.CapSeconds = cap;
    result.PaidSeconds = std::min(away, cap);
    result.Crowns = BigNumber(crowns);
    return result;
}

TEST(OfflineEarningsPopupTest, ThePopupSaysHowLongHowMuchAndUpToWhatLimit) {
    struct Case {
        OfflineEarningsResult Result;
        const char* Away;
        const char* Amount;
        const char* Limit;
    };
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second; from a day up the seconds are
    // dropped, and below an hour the hours are. Being away exactly as long as the cap still gets
    // the ordinary limit line.
    const Case cases[] = {
        {Result(3725, 7200, 180), "You were away for 01h:02m:05s", "<sprite=0>180",
         "Time away pays for up to 02h:00m:00s"},
        {Result(90061, 7200, 360), "You were away for 1d 01h:01m", "<sprite=0>360",
         "Paid for the first 02h:00m:00s; research Time Away to earn for longer"},
        {Result(7200, 7200, 12345), "You were away for 02h:00m:00s", "<sprite=0>12.34K",
         "Time away pays for up to 02h:00m:00s"},
        {Result(61, 90000, 3), "You were away for 01m:01s", "<sprite=0>3", "Time away pays for up to 1d 01h:00m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfflineEarningsPopup::AwayLine(c.Result), c.Away);
        EXPECT_EQ(OfflineEarningsPopup::AmountLine(c.Result), c.Amount);
        EXPECT_EQ(OfflineEarningsPopup::LimitLine(c.Result), c.Limit);
    }
}

}  // namespace
}  // namespace ringfort
