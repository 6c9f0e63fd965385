/*
 * Checks the record of recent battle income that offline pay is later worked out from. AddBattle
 * gathers frames into minutes, oldest first, and drops the oldest beyond the window it is given,
 * while SeeTime keeps the latest time the player was seen. The JSON tests draw a line between
 * values out of range, which are corrected, and values of the wrong kind, which make the whole
 * record unreadable. The last test follows the record through a user's profile.
 */
#include "game/rules/profile/OfflineEarningsRecord.h"

#include "game/rules/profile/User.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace ringfort {
namespace {

using nlohmann::ordered_json;

std::vector<double> Seconds(const OfflineEarningsRecord& record) {
    std::vector<double> seconds;
    for (const auto& minute : record.Minutes) seconds.push_back(minute.Seconds);
    return seconds;
}

std::vector<double> Crowns(const OfflineEarningsRecord& record) {
    std::vector<double> crowns;
    for (const auto& minute : record.Minutes) crowns.push_back(minute.Crowns.ToDouble());
    return crowns;
}

TEST(OfflineEarningsRecordTest, BattleFillsOneMinuteAtATimeAndSpillsTheRestIntoTheNext) {
    OfflineEarningsRecord record;
    // The arguments are crowns earned, seconds fought and the number of minutes to keep. The first
    // call leaves a minute with 30 seconds; the second adds 30 to fill it and puts the remaining
    // 10 in a new one.
    record.AddBattle(BigNumber(5), 30.0, 30);
    record.AddBattle(BigNumber(7), 40.0, 30);
    EXPECT_EQ(Seconds(record), (std::vector<double>{60.0, 10.0}));
    // A frame's crowns go with the minute it began in.
    EXPECT_EQ(Crowns(record), (std::vector<double>{12.0, 0.0}));
    // The newest minute holds 10 seconds, so 50 more fill it exactly, and no empty third minute is
    // opened.
    record.AddBattle(BigNumber(1), 50.0, 30);
    EXPECT_EQ(Seconds(record), (std::vector<double>{60.0, 60.0}));
    EXPECT_EQ(record.RecentCrowns(), BigNumber(13));
    EXPECT_DOUBLE_EQ(record.RecentSeconds(), 120.0);
}

TEST(OfflineEarningsRecordTest, OnlyTheNewestMinutesAreKept) {
    OfflineEarningsRecord record;
    // A full minute's length each time means each call starts a new minute, so the crowns 1 to 5
    // land in five minutes, of which the window of 3 keeps the last three.
    for (int minute = 1; minute <= 5; ++minute) record.AddBattle(BigNumber(minute), 60.0, 3);
    EXPECT_EQ(Crowns(record), (std::vector<double>{3.0, 4.0, 5.0}));
    // A smaller window from the data cuts the old record down at the next frame.
    record.AddBattle(BigNumber(0), 1.0, 1);
    EXPECT_EQ(Crowns(record), (std::vector<double>{0.0}));
}

TEST(OfflineEarningsRecordTest, ImpossibleAmountsCountAsNothing) {
    struct Case {
        double Crowns;
        double Seconds;
    };
    // NaN and infinity matter most: a loop that spills seconds into further minutes would never
    // use up an infinite amount, and NaN fails ordinary range comparisons.
    const Case cases[] = {{-5.0, 10.0}, {0.0, -3.0}, {0.0, NAN}, {0.0, INFINITY}, {-1.0, -1.0}};
    for (const Case& c : cases) {
        OfflineEarningsRecord record;
        record.AddBattle(BigNumber(c.Crowns), c.Seconds, 30);
        EXPECT_FALSE(record.RecentCrowns().IsNegative()) << c.Crowns << " " << c.Seconds;
        EXPECT_GE(record.RecentSeconds(), 0.0) << c.Crowns << " " << c.Seconds;
        EXPECT_LE(record.RecentSeconds(), OfflineEarningsRecord::MINUTE_SECONDS) << c.Crowns << " " << c.Seconds;
    }
    OfflineEarningsRecord record;
    // A frame with no time and no valid crowns must not open a minute at all.
    record.AddBattle(BigNumber(-5), 0.0, 30);
    EXPECT_TRUE(record.Minutes.empty());
}

TEST(OfflineEarningsRecordTest, TheLastSeenStampOnlyMovesForward) {
    OfflineEarningsRecord record;
    // -1 stands for a profile that has never been seen, so any real time replaces it.
    EXPECT_EQ(record.LastSeenTime, -1);
    record.SeeTime(1000);
    // An earlier time, as after the clock is set back, is ignored; otherwise the same absence
    // could be paid twice.
    record.SeeTime(400);
    EXPECT_EQ(record.LastSeenTime, 1000);
    record.SeeTime(1001);
    EXPECT_EQ(record.LastSeenTime, 1001);
}

TEST(OfflineEarningsRecordTest, TheSavedFormReadsBackTheSame) {
    OfflineEarningsRecord record;
    record.LastSeenTime = 1'799'000'000;
    record.AddBattle(BigNumber::FromParts(1.25, 40), 60.0, 30);
    record.AddBattle(BigNumber(3), 12.5, 30);
    ordered_json saved = record.ToJson();
    // Crowns are saved as text, which can carry exponents that a JSON number read as a double
    // could not hold.
    EXPECT_EQ(saved["Minutes"][0]["Crowns"], "1.25E40");
    auto read = OfflineEarningsRecord::FromJson(saved);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LastSeenTime, record.LastSeenTime);
    EXPECT_EQ(Seconds(*read), Seconds(record));
    EXPECT_EQ(read->RecentCrowns(), record.RecentCrowns());
}

TEST(OfflineEarningsRecordTest, OddStoredValuesAreBroughtIntoRangeAndWrongKindsRefused) {
    // Crowns may be text or a number. "-4" becomes 0, 500 seconds are cut to 60, -1 second becomes
    // 0, and an empty entry is kept as a minute of nothing.
    auto read = OfflineEarningsRecord::FromJson(ordered_json::parse(
        R"({"LastSeenTime": -77, "Minutes": [{"Crowns": "-4", "Seconds": 500}, {"Crowns": 2, "Seconds": -1}, {}]})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LastSeenTime, -1);
    EXPECT_EQ(Crowns(*read), (std::vector<double>{0.0, 2.0, 0.0}));
    EXPECT_EQ(Seconds(*read), (std::vector<double>{60.0, 0.0, 0.0}));

    auto late = OfflineEarningsRecord::FromJson(ordered_json::parse(R"({"LastSeenTime": 99999999999})"));
    ASSERT_TRUE(late);
    // Times are held in an int, so a later stamp stops at its largest value instead of wrapping
    // round to a negative one.
    EXPECT_EQ(late->LastSeenTime, 2147483647);

    for (const char* bad :
         {R"([])", R"({"LastSeenTime": "soon"})", R"({"LastSeenTime": 1.5})", R"({"Minutes": {}})",
          R"({"Minutes": [{"Crowns": "lots"}]})", R"({"Minutes": [{"Seconds": "long"}]})", R"({"Minutes": [3]})"})
        EXPECT_FALSE(OfflineEarningsRecord::FromJson(ordered_json::parse(bad))) << bad;
}

TEST(OfflineEarningsRecordTest, AnOverlongStoredListKeepsItsNewestMinutes) {
    ordered_json minutes = ordered_json::array();
    // Each entry's crowns equal its index, so when the five oldest are dropped the first one left
    // must hold 5 and the last MOST_MINUTES + 4.
    for (size_t i = 0; i < OfflineEarningsRecord::MOST_MINUTES + 5; ++i)
        minutes.push_back({{"Crowns", std::to_string(i)}, {"Seconds", 60}});
    auto read = OfflineEarningsRecord::FromJson(ordered_json{{"Minutes", minutes}});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Minutes.size(), OfflineEarningsRecord::MOST_MINUTES);
    EXPECT_EQ(read->Minutes.front().Crowns, BigNumber(5));
    EXPECT_EQ(read->Minutes.back().Crowns, BigNumber(static_cast<double>(OfflineEarningsRecord::MOST_MINUTES + 4)));
}

TEST(OfflineEarningsRecordTest, AProfileSavedBeforeTheRecordExistedLoadsWithAnEmptyOne) {
    User user;
    ASSERT_TRUE(user.ReadJson(ordered_json::parse(R"({"Gem": 4, "Crown": "1.5E2"})")));
    EXPECT_EQ(user.Gem, 4);
    EXPECT_EQ(user.OfflineEarnings.LastSeenTime, -1);
    EXPECT_TRUE(user.OfflineEarnings.Minutes.empty());

    user.OfflineEarnings.SeeTime(1234);
    user.OfflineEarnings.AddBattle(BigNumber(9), 20.0, 30);
    User copy;
    ASSERT_TRUE(copy.ReadJson(user.ToJson()));
    EXPECT_EQ(copy.OfflineEarnings.LastSeenTime, 1234);
    EXPECT_EQ(copy.OfflineEarnings.RecentCrowns(), BigNumber(9));
    // A damaged record is refused like any other field of the wrong kind, leaving the profile as it was.
    EXPECT_FALSE(copy.ReadJson(ordered_json::parse(R"({"Gem": 99, "OfflineEarnings": {"Minutes": 3}})")));
    // The refused JSON held a readable Gem of 99, so the old 4 shows that nothing is taken over
    // before the whole profile has been read.
    EXPECT_EQ(copy.Gem, 4);
    EXPECT_EQ(copy.OfflineEarnings.LastSeenTime, 1234);
}

}  // namespace
}  // namespace ringfort
