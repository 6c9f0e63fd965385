/*
 * Checks which days the cache reads from its source and which it answers from memory. Each test
 * gives a cache the fetch function of a fake database, asks for days at a chosen time, and checks
 * the returned totals and the logged reads. Finished days are fetched once, while today, and
 * yesterday during a grace after midnight, are fetched again. Clearing the log between calls shows
 * the reads of one call alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/console/EventDayCache.h"

using backend::EventDay;
using backend::EventDayCache;
using backend::StoreResult;
using backend::StoreStatus;

namespace {

constexpr int64_t DAY = 86400;
constexpr int64_t TODAY = 20817;  // a day number

// A stand-in database: events per day, and a log of the spans read.
struct Days {
    // Must be in ascending day order, since the fetch walks it backwards to give the latest day
    // first.
    std::vector<std::pair<int64_t, long long>> Totals;  // day, total
    std::vector<std::pair<int64_t, int64_t>> Reads;
    // A failing read is still logged and still carries its rows, so only the status tells the
    // cache to discard them.
    bool Failing = false;

    EventDayCache::Fetch Fetch() {
        // The function holds a pointer to this object, so it must stay in place for as long as the
        // cache may fetch.
        return [this](int64_t since, int64_t until) {
            Reads.emplace_back(since / DAY, until / DAY);
            StoreResult<std::vector<EventDay>> result;
            result.Status = Failing ? StoreStatus::Failed : StoreStatus::Ok;
            for (auto it = Totals.rbegin(); it != Totals.rend(); ++it)
                if (it->first * DAY >= since && it->first * DAY < until)
                    result.Value.push_back({it->first, it->second, {}});
            return result;
        };
    }
};

std::vector<std::pair<int64_t, long long>> Shown(const std::vector<EventDay>& days) {
    std::vector<std::pair<int64_t, long long>> shown;
    for (const auto& day : days) shown.emplace_back(day.Day, day.Total);
    return shown;
}

TEST(EventDayCache, DaysThatAreOverAreReadOnceAndTodayEveryTime) {
    Days db;
    db.Totals = {{TODAY - 5, 50}, {TODAY - 2, 20}, {TODAY - 1, 10}, {TODAY, 1}};
    EventDayCache cache(db.Fetch());
    const int64_t noon = TODAY * DAY + DAY / 2;
    using Shown_t = std::vector<std::pair<int64_t, long long>>;
    EXPECT_EQ(Shown(*cache.Days(TODAY - 2, noon)), (Shown_t{{TODAY, 1}, {TODAY - 2 + 1, 10}, {TODAY - 2, 20}}));
    EXPECT_EQ(db.Reads, (std::vector<std::pair<int64_t, int64_t>>{{TODAY - 2, TODAY}, {TODAY, TODAY + 1}}));

    // Later that day: the finished days come from memory even where the database moved on.
    db.Reads.clear();
    db.Totals = {{TODAY - 5, 50}, {TODAY - 2, 999}, {TODAY - 1, 10}, {TODAY, 7}};
    EXPECT_EQ(Shown(*cache.Days(TODAY - 2, noon + 3600)), (Shown_t{{TODAY, 7}, {TODAY - 1, 10}, {TODAY - 2, 20}}));
    EXPECT_EQ(db.Reads, (std::vector<std::pair<int64_t, int64_t>>{{TODAY, TODAY + 1}}));

    // A wider window reads only the days not kept yet (empty ones are kept too).
    db.Reads.clear();
    EXPECT_EQ(Shown(*cache.Days(TODAY - 6, noon)),
              (Shown_t{{TODAY, 7}, {TODAY - 1, 10}, {TODAY - 2, 20}, {TODAY - 5, 50}}));
    EXPECT_EQ(db.Reads, (std::vector<std::pair<int64_t, int64_t>>{{TODAY - 6, TODAY - 2}, {TODAY, TODAY + 1}}));
    // TODAY - 6, TODAY - 4 and TODAY - 3 had no events, yet the repeated call reads today alone.
    db.Reads.clear();
    cache.Days(TODAY - 6, noon);
    EXPECT_EQ(db.Reads.size(), 1u);
}

TEST(EventDayCache, YesterdayStaysOpenForTheGraceAfterMidnight) {
    Days db;
    db.Totals = {{TODAY - 1, 10}};
    EventDayCache cache(db.Fetch());
    const int64_t midnight = TODAY * DAY;
    // One second before the grace ends, yesterday still counts as unfinished and shares one read
    // with today.
    cache.Days(TODAY - 1, midnight + EventDayCache::GRACE_SECONDS - 1);
    EXPECT_EQ(db.Reads, (std::vector<std::pair<int64_t, int64_t>>{{TODAY - 1, TODAY + 1}}));
    db.Totals = {{TODAY - 1, 12}};  // a late event of another instance
    db.Reads.clear();
    // At exactly GRACE_SECONDS yesterday is over: it is read apart from today, and the 12 replaces
    // the 10 seen earlier.
    auto days = cache.Days(TODAY - 1, midnight + EventDayCache::GRACE_SECONDS);
    EXPECT_EQ(db.Reads, (std::vector<std::pair<int64_t, int64_t>>{{TODAY - 1, TODAY}, {TODAY, TODAY + 1}}));
    ASSERT_EQ(days->size(), 1u);
    EXPECT_EQ((*days)[0].Total, 12);
}

TEST(EventDayCache, AFailedReadKeepsNothing) {
    Days db;
    db.Totals = {{TODAY - 1, 10}};
    db.Failing = true;
    EventDayCache cache(db.Fetch());
    EXPECT_FALSE(cache.Days(TODAY - 3, TODAY * DAY + 3600).has_value());
    db.Failing = false;
    db.Reads.clear();
    auto days = cache.Days(TODAY - 3, TODAY * DAY + 3600);
    ASSERT_TRUE(days.has_value());
    EXPECT_EQ(Shown(*days), (std::vector<std::pair<int64_t, long long>>{{TODAY - 1, 10}}));
    // The retry starts at TODAY - 3 again, so the failed call marked no day as kept, not even as
    // empty.
    EXPECT_EQ(db.Reads.front(), (std::pair<int64_t, int64_t>{TODAY - 3, TODAY}));
}

}  // namespace
