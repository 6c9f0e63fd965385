/*
 * Derives occurrences from nothing but the weekday list and a moment in Unix seconds, with no
 * stored state. Moments are cut down to whole UTC days, and IsActive on neighbouring days then
 * finds where a run of event days begins and ends. Ids and texts are built on those bounds.
 */
#include "game/rules/store/EventSchedule.h"

#include <algorithm>
#include <cstdio>

namespace ringfort {

namespace {

// Rounds down instead of toward zero, so second -1 falls on day -1 and not on day 0.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(long long z, int& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0. With years starting in March, the leap day comes last and
    // does not shift the other months.
    z += 719468;
    long long era = FloorDiv(z, 146097);
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 here is March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

DayOfWeek EventSchedule::Weekday(long long moment) {
    // 1970-01-01 was a Thursday.
    long long days = FloorDiv(moment, DAY_SECONDS);
    // Sunday counts as 0, so day 0 gives 4, Thursday. The second modulo brings negative remainders
    // into 0 to 6.
    return static_cast<DayOfWeek>(((days + 4) % 7 + 7) % 7);
}

long long EventSchedule::StartOfDay(long long moment) { return FloorDiv(moment, DAY_SECONDS) * DAY_SECONDS; }

std::string EventSchedule::Date(long long moment) {
    int year = 0, month = 0, day = 0;
    CivilFromDays(FloorDiv(moment, DAY_SECONDS), year, month, day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

bool EventSchedule::IsEventDay(DayOfWeek day) const {
    return std::find(_days.begin(), _days.end(), day) != _days.end();
}

bool EventSchedule::IsEveryDay() const {
    for (int d = 0; d < WEEK_DAYS; ++d)
        if (!IsEventDay(static_cast<DayOfWeek>(d))) return false;
    return true;
}

long long EventSchedule::OccurrenceStart(long long moment) const {
    long long start = StartOfDay(moment);
    if (!IsActive(moment)) return start;
    if (IsEveryDay()) {
        // Days back to Monday: Monday (1) gives 0 and Sunday (0) gives 6.
        int sinceMonday = (static_cast<int>(Weekday(moment)) + 6) % WEEK_DAYS;
        return start - static_cast<long long>(sinceMonday) * DAY_SECONDS;
    }
    // A non-event day lies within the week, so the walk back stops before it.
    for (int step = 0; step < WEEK_DAYS - 1 && IsActive(start - DAY_SECONDS); ++step) start -= DAY_SECONDS;
    return start;
}

long long EventSchedule::OccurrenceEnd(long long moment) const {
    if (IsEveryDay()) return OccurrenceStart(moment) + WEEK_DAYS * DAY_SECONDS - 1;
    long long day = StartOfDay(moment) + DAY_SECONDS;
    for (int step = 0; step < WEEK_DAYS && IsActive(day); ++step) day += DAY_SECONDS;
    return day - 1;
}

long long EventSchedule::NextStart(long long moment) const {
    long long today = StartOfDay(moment);
    // Starts at 1, so today is not returned even when active; 7 finds the same weekday again for a
    // one-day event.
    for (int ahead = 1; ahead <= WEEK_DAYS; ++ahead) {
        long long day = today + static_cast<long long>(ahead) * DAY_SECONDS;
        if (IsActive(day)) return day;
    }
    return today + DAY_SECONDS;
}

std::string EventSchedule::OccurrenceId(EventTypeEnum type, long long moment) const {
    if (!IsActive(moment)) return {};
    // Every moment of an occurrence yields the same id, which is what EventRules::UpdateOccurrence
    // compares.
    return Date(OccurrenceStart(moment)) + "_Event" + std::string(EnumName(type));
}

std::string EventSchedule::SpanText(long long seconds) {
    seconds = std::max(0LL, seconds);
    long long days = seconds / DAY_SECONDS;
    long long hours = seconds % DAY_SECONDS / 3600;
    long long minutes = seconds % 3600 / 60;
    std::string text;
    if (days > 0) text += std::to_string(days) + "d ";
    if (hours > 0) text += std::to_string(hours) + "h ";
    // Minutes are shown even at 0, and seconds are dropped: 90061 gives "1d 1h 1min".
    return text + std::to_string(minutes) + "min";
}

std::string EventSchedule::RemainingText(long long moment) const {
    if (!IsActive(moment)) return "Event is not active today.";
    // The end is the last second, so a one-day event shows "23h 59min" at its first midnight.
    return "Event ends in " + SpanText(OccurrenceEnd(moment) - moment);
}

std::string EventSchedule::NextInText(long long moment) const {
    return "Next in " + SpanText(NextStart(moment) - moment);
}

}  // namespace ringfort
