#pragma once

#include "game/rules/records/EventData.h"

#include <string>
#include <vector>

namespace ringfort {

/// When an event runs, on the UTC calendar of trusted server time: its days of the week, the
/// occurrence a day belongs to, its end and the start of the next one, and their texts.
class EventSchedule {
public:
    static constexpr int DAY_SECONDS = 86400;
    static constexpr int WEEK_DAYS = 7;

    explicit EventSchedule(std::vector<DayOfWeek> days) : _days(std::move(days)) {}

    /// Day of the week of a moment (Unix seconds, UTC).
    static DayOfWeek Weekday(long long moment);
    /// 00:00 UTC of the day holding moment.
    static long long StartOfDay(long long moment);
    /// "YYYY-MM-DD" of a moment.
    static std::string Date(long long moment);

    bool IsEventDay(DayOfWeek day) const;
    bool IsActive(long long moment) const { return IsEventDay(Weekday(moment)); }
    /// 00:00 of the first day of the occurrence running at moment (moment's day if not active).
    /// An event on every day runs in weeks that start on Monday.
    long long OccurrenceStart(long long moment) const;
    /// The last second of the occurrence running at moment: the first following day that is
    /// not an event day, at 00:00, less one second; an every-day event ends with its week.
    long long OccurrenceEnd(long long moment) const;
    /// 00:00 of the next event day 1 to 7 days ahead, or of tomorrow when there is none.
    long long NextStart(long long moment) const;
    /// The occurrence's id: its first day's date, "_Event" and the type name; empty when the
    /// event is not active at moment.
    std::string OccurrenceId(EventTypeEnum type, long long moment) const;

    /// "Event ends in ..." or "Event is not active today."
    std::string RemainingText(long long moment) const;
    /// "Next in ..."
    std::string NextInText(long long moment) const;
    /// "{d}d {h}h {m}min" with the day and hour parts left out when they are 0.
    static std::string SpanText(long long seconds);

private:
    bool IsEveryDay() const;

    std::vector<DayOfWeek> _days;
};

}  // namespace ringfort
