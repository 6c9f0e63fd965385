/*
 * Checks the helpers that turn seconds into short texts, cut a text to a number of characters and
 * read the current time. The time formats differ in which parts they show, pad or drop, so each
 * has its own table, run through one shared loop. The clock can be redirected to a variable
 * through a static pointer, and a test that does so has to clear it again before the variable goes
 * away.
 */
#include "game/rules/online/Util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <thread>

using namespace ringfort;

namespace {

struct FormatCase {
    int Seconds;
    const char* Expected;
};

// Takes the formatter as a parameter so the tables share one loop, and adds the seconds to a
// failure so the row can be found.
void ExpectFormats(const std::function<std::string(int)>& format, std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) EXPECT_EQ(format(c.Seconds), c.Expected) << c.Seconds << " s";
}

constexpr int DAY = 86400;

TEST(UtilTimeTexts, MinutesSecondsShowsDaysAndHoursOnlyWhenThereAreAny) {
    // Once a larger part shows, the smaller ones stay even at zero, so a full day reads 1d
    // 00h:00m:00s. Days are not padded. The largest int is 24855 days plus 11647 seconds, which is
    // 03h:14m:07s.
    ExpectFormats(Util::GetMinutesSecondsFromSeconds, {
                                                          {DAY + 2 * 3600 + 3 * 60 + 4, "1d 02h:03m:04s"},
                                                          {2 * 3600 + 3 * 60 + 4, "02h:03m:04s"},
                                                          {3 * 60 + 4, "03m:04s"},
                                                          {0, "00m:00s"},
                                                          {59, "00m:59s"},
                                                          {3600, "01h:00m:00s"},
                                                          {DAY, "1d 00h:00m:00s"},
                                                          {12 * DAY + 5, "12d 00h:00m:05s"},
                                                          {INT_MAX, "24855d 03h:14m:07s"},
                                                      });
}

TEST(UtilTimeTexts, DaysHoursMinutesDropsTheSecondsOnlyWhenDaysShow) {
    // With days shown, the leftover seconds are cut off and not rounded: 1d 02h:03m has lost 4
    // seconds. One second short of a day still shows them.
    ExpectFormats(Util::GetDaysHoursMinutesFromSeconds, {
                                                            {DAY + 2 * 3600 + 3 * 60 + 4, "1d 02h:03m"},
                                                            {2 * 3600 + 3 * 60 + 4, "02h:03m:04s"},
                                                            {3 * 60 + 4, "03m:04s"},
                                                            {DAY - 1, "23h:59m:59s"},
                                                            {10 * DAY + 60, "10d 00h:01m"},
                                                            {0, "00m:00s"},
                                                        });
}

TEST(UtilTimeTexts, PopularDishShowsUnpaddedMinutesAndDropsHoursAndDays) {
    // The minutes are those within the hour, not the total: 3725 seconds is 1 h 2 min 5 s and
    // shows as 2m:05s, and a full hour shows as 0m. Seconds appear only when they are not zero,
    // and are then padded to two digits.
    ExpectFormats(Util::GetMinutesSecondsFromSecondsPopularDish, {
                                                                     {180, "3m"},
                                                                     {184, "3m:04s"},
                                                                     {3725, "2m:05s"},
                                                                     {3600, "0m"},
                                                                     {0, "0m"},
                                                                     {59, "0m:59s"},
                                                                     {600, "10m"},
                                                                     {DAY + 61, "1m:01s"},
                                                                 });
}

TEST(UtilTimeTexts, SyncSeparatesMinutesAndSecondsWithASpace) {
    // Same parts as the format above, with a space in place of the colon: a day and 65 seconds
    // gives 1m 05s.
    ExpectFormats(Util::GetMinutesSecondsFromSecondsSync, {
                                                              {3725, "2m 05s"},
                                                              {120, "2m"},
                                                              {184, "3m 04s"},
                                                              {0, "0m"},
                                                              {DAY + 65, "1m 05s"},
                                                          });
}

TEST(UtilTimeTexts, HoursMinutesSecondsAlwaysShowsAllThreeAndDropsDays) {
    // 90061 seconds is one day, one hour, one minute and one second, and the day is lost. A full
    // day therefore looks the same as zero.
    ExpectFormats(Util::GetHoursMinutesSecondsFromSeconds, {
                                                               {90061, "01h 01m 01s"},
                                                               {2 * 3600 + 3 * 60 + 4, "02h 03m 04s"},
                                                               {0, "00h 00m 00s"},
                                                               {DAY - 1, "23h 59m 59s"},
                                                               {DAY, "00h 00m 00s"},
                                                           });
}

TEST(UtilTimeTexts, ANegativeSpanShowsAsNothingLeft) {
    // Each result equals what the same function gives for 0, so a deadline that has passed shows
    // no minus sign.
    EXPECT_EQ(Util::GetMinutesSecondsFromSeconds(-3725), "00m:00s");
    EXPECT_EQ(Util::GetDaysHoursMinutesFromSeconds(-1), "00m:00s");
    EXPECT_EQ(Util::GetMinutesSecondsFromSecondsPopularDish(-5), "0m");
    EXPECT_EQ(Util::GetMinutesSecondsFromSecondsSync(-5), "0m");
    EXPECT_EQ(Util::GetHoursMinutesSecondsFromSeconds(-90061), "00h 00m 00s");
}

TEST(UtilLimitTo, KeepsTheFirstCharactersOfLongerTexts) {
    struct Case {
        const char* Data;
        int Length;
        const char* Expected;
    };
    // The length counts characters, not bytes, so a cut does not split a UTF-8 sequence: a limit
    // of 2 on the text with é keeps three bytes. A negative length acts like 0.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abc", 3, "abc"},
        {"ab", 3, "ab"},
        {"", 0, ""},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},  // é is one character of two bytes
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E!", 3, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"\xF0\x9F\x99\x82x", 1, "\xF0\x9F\x99\x82"},  // a four-byte character
    };
    for (const Case& c : cases) EXPECT_EQ(Util::LimitTo(std::string_view(c.Data), c.Length), c.Expected) << c.Data;
}

// The string and the literal are passed without a cast, so this also proves that such calls
// compile beside the form that takes an optional.
TEST(UtilLimitTo, TakesEveryKindOfText) {
    std::string owned = "nickname";
    EXPECT_EQ(Util::LimitTo(owned, 4), "nick");
    EXPECT_EQ(Util::LimitTo("nickname", 4), "nick");
}

TEST(UtilLimitTo, AnAbsentTextStaysAbsent) {
    // No text in gives no text out, which callers can tell apart from an empty one.
    EXPECT_EQ(Util::LimitTo(std::optional<std::string>(), 3), std::nullopt);
    EXPECT_EQ(Util::LimitTo(std::optional<std::string>("abcdef"), 3), std::optional<std::string>("abc"));
}

TEST(UtilClock, GetUTCNowIsTheDeviceClockInWholeSeconds) {
    using namespace std::chrono;
    // The clock may tick during the test, so the result is held between two readings instead of
    // compared with one.
    auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    int now = Util::GetUTCNow();
    auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(UtilClock, ASimulatedClockStandsInForTheDeviceClockOnItsThreadOnly) {
    int simulated = 1799049600;
    Util::SimulatedClock = &simulated;
    EXPECT_EQ(Util::GetUTCNow(), 1799049600);
    // The pointer is followed at each call, so moving the variable forward moves the time without
    // setting the pointer again.
    simulated += 90;
    EXPECT_EQ(Util::GetUTCNow(), 1799049690);
    int elsewhere = 0;
    // The join ends the thread before its result is read, so the two threads do not touch the
    // variable at the same time.
    std::thread([&] { elsewhere = Util::GetUTCNow(); }).join();
    EXPECT_NE(elsewhere, simulated);  // another thread still reads the system clock
    // The pointer refers to a local variable, so it must be cleared before the test returns, or
    // later calls on this thread would read a variable that no longer exists.
    Util::SimulatedClock = nullptr;
    EXPECT_NE(Util::GetUTCNow(), simulated);
}

}  // namespace
