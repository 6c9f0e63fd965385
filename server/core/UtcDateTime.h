#pragma once

#include <cstdint>

namespace backend {

/// A moment broken into UTC calendar fields (proleptic Gregorian).
struct UtcDateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    /// 0 = Sunday ... 6 = Saturday.
    int DayOfWeek = 4;

    /// The fields of a Unix time in milliseconds.
    static UtcDateTime FromMillis(int64_t millis);
    /// English name of the day of the week ("Wednesday").
    const char* DayName() const;
};

}  // namespace backend
