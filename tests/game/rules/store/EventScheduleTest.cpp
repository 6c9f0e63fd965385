/*
 * Pins down the calendar arithmetic of EventSchedule: weekdays, dates, occurrence ids and the two
 * countdown texts. A schedule is built from a list of active days and then asked about a moment
 * given in UTC seconds, so no clock is read. Expected values are written as offsets from one known
 * Saturday midnight, which keeps each case checkable by hand.
 */
#include "game/rules/store/EventSchedule.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

// 2027-01-02 is a Saturday; moments are UTC.
constexpr long long SAT_JAN_2 = 1798848000;
// SAT_JAN_2 is midnight, so adding n * DAY lands on the start of a later day and subtracting one
// second on the end of the day before.
constexpr long long DAY = EventSchedule::DAY_SECONDS;
constexpr long long HOUR = 3600;
constexpr long long MINUTE = 60;

const std::vector<DayOfWeek> WEEKEND = {DayOfWeek::Saturday, DayOfWeek::Sunday};
const std::vector<DayOfWeek> EVERY_DAY = {DayOfWeek::Sunday,    DayOfWeek::Monday,   DayOfWeek::Tuesday,
                                          DayOfWeek::Wednesday, DayOfWeek::Thursday, DayOfWeek::Friday,
                                          DayOfWeek::Saturday};

TEST(EventSchedule, WeekdaysAndDatesFollowTheUtcCalendar) {
    EXPECT_EQ(EventSchedule::Weekday(SAT_JAN_2), DayOfWeek::Saturday);
    EXPECT_EQ(EventSchedule::Weekday(SAT_JAN_2 + DAY - 1), DayOfWeek::Saturday);
    EXPECT_EQ(EventSchedule::Weekday(SAT_JAN_2 + DAY), DayOfWeek::Sunday);
    EXPECT_EQ(EventSchedule::Weekday(0), DayOfWeek::Thursday);
    EXPECT_EQ(EventSchedule::Date(SAT_JAN_2 + 13 * HOUR), "2027-01-02");
    EXPECT_EQ(EventSchedule::Date(SAT_JAN_2 - 1), "2027-01-01");
    EXPECT_EQ(EventSchedule::Date(SAT_JAN_2 - 2 * DAY), "2026-12-31");
}

struct IdCase {
    const char* Name;
    std::vector<DayOfWeek> Days;
    long long Moment;
    std::string Id;
};

// Neighbouring active days share the id of the first one, so a player keeps one occurrence over a
// weekend. With every day active there is no gap to start from, and the week's Monday is used:
// Saturday 2027-01-02 belongs to 2026-12-28.
TEST(EventSchedule, OccurrenceIdsNameTheFirstDayAndDifferAcrossMonths) {
    const IdCase cases[] = {
        {"Saturday", WEEKEND, SAT_JAN_2 + 10 * HOUR, "2027-01-02_EventBoss"},
        {"Sunday keeps Saturday's id", WEEKEND, SAT_JAN_2 + DAY + 23 * HOUR, "2027-01-02_EventBoss"},
        {"Monday is not active", WEEKEND, SAT_JAN_2 + 2 * DAY, ""},
        {"same day of month, next month", WEEKEND, SAT_JAN_2 + 28 * DAY + HOUR, "2027-01-30_EventBoss"},
        {"every day: weeks start on Monday", EVERY_DAY, SAT_JAN_2 + HOUR, "2026-12-28_EventBoss"},
        {"every day: next Monday is a new week", EVERY_DAY, SAT_JAN_2 + 2 * DAY + HOUR, "2027-01-04_EventBoss"},
        {"no days", {}, SAT_JAN_2, ""},
    };
    for (const IdCase& c : cases) {
        EventSchedule schedule(c.Days);
        EXPECT_EQ(schedule.OccurrenceId(EventTypeEnum::Boss, c.Moment), c.Id) << c.Name;
    }
}

struct TextCase {
    const char* Name;
    std::vector<DayOfWeek> Days;
    long long Moment;
    std::string Remaining;
    std::string NextIn;
};

// The end is the last second of the occurrence, while the next start is the midnight that opens
// the next active day. Sunday 00:55 leaves 23h 4min 59s, shown without the seconds, and 5d 23h
// 5min to Saturday. On Saturday noon the next active day is Sunday, hence 12h.
TEST(EventSchedule, RemainingAndNextInTexts) {
    const TextCase cases[] = {
        // Sunday 00:55: the weekend ends at Monday 00:00 less a second.
        {"weekend, Sunday", WEEKEND, SAT_JAN_2 + DAY + 55 * MINUTE, "Event ends in 23h 4min", "Next in 5d 23h 5min"},
        {"weekend, Saturday noon", WEEKEND, SAT_JAN_2 + 12 * HOUR, "Event ends in 1d 11h 59min", "Next in 12h 0min"},
        {"40 minutes left", WEEKEND, SAT_JAN_2 + 2 * DAY - 40 * MINUTE - 1, "Event ends in 40min", "Next in 5d 40min"},
        {"inactive Monday", WEEKEND, SAT_JAN_2 + 2 * DAY + 6 * HOUR, "Event is not active today.",
         "Next in 4d 18h 0min"},
        // An every-day event still ends: its week closes on Monday 00:00.
        {"every day, Saturday", EVERY_DAY, SAT_JAN_2 + 12 * HOUR, "Event ends in 1d 11h 59min", "Next in 12h 0min"},
        {"no days", {}, SAT_JAN_2 + 12 * HOUR, "Event is not active today.", "Next in 12h 0min"},
    };
    for (const TextCase& c : cases) {
        EventSchedule schedule(c.Days);
        EXPECT_EQ(schedule.RemainingText(c.Moment), c.Remaining) << c.Name;
        EXPECT_EQ(schedule.NextInText(c.Moment), c.NextIn) << c.Name;
    }
}

// Zero days and zero hours are dropped but minutes stay, even as 0min. A negative span reads as
// 0min.
TEST(EventSchedule, SpanTextLeavesOutEmptyDaysAndHours) {
    EXPECT_EQ(EventSchedule::SpanText(23 * HOUR + 5 * MINUTE), "23h 5min");
    EXPECT_EQ(EventSchedule::SpanText(40 * MINUTE), "40min");
    EXPECT_EQ(EventSchedule::SpanText(2 * DAY + 3 * MINUTE), "2d 3min");
    EXPECT_EQ(EventSchedule::SpanText(-5), "0min");
}

}  // namespace
