/*
 * Splits the time into whole days and milliseconds of the day, then turns the day count into a
 * date using years that start in March, so a leap day falls last.
 */
#include "server/core/UtcDateTime.h"

namespace backend {
namespace {

// Rounds down where / rounds toward zero: -1 ms is day -1 at 23:59:59.999, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

UtcDateTime UtcDateTime::FromMillis(int64_t millis) {
    UtcDateTime out;
    int64_t days = FloorDiv(millis, 86400000);
    int64_t msOfDay = millis - days * 86400000;
    out.Hour = static_cast<int>(msOfDay / 3600000);
    out.Minute = static_cast<int>(msOfDay / 60000 % 60);
    out.Second = static_cast<int>(msOfDay / 1000 % 60);
    out.Millisecond = static_cast<int>(msOfDay % 1000);
    out.DayOfWeek = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    // Days to civil date, counting eras of 400 years from 0000-03-01.
    int64_t z = days + 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March. Day 0 of Unix time gives dayOfYear 306 and monthIndex 10, so 1 January,
    // and the year moves on by one to 1970.
    int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    out.Day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    out.Month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    out.Year = static_cast<int>(yearOfEra + era * 400 + (out.Month <= 2 ? 1 : 0));
    return out;
}

const char* UtcDateTime::DayName() const {
    static const char* const NAMES[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return NAMES[DayOfWeek];
}

}  // namespace backend
