#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// The device clock and the time texts the menus show.
class Util {
public:
    /// The device clock's current UTC time in whole Unix seconds (truncated).
    static int GetUTCNow();
    /// Seconds added to the device clock by GetUTCNow (0 unless the program was told otherwise).
    static inline int ClockOffsetSeconds = 0;
    /// A clock that stands in for the device's on this thread, read by GetUTCNow in its place
    /// (a simulation keeps its own, so that its runs do not depend on how fast they are played);
    /// null: the system clock.
    static inline thread_local const int* SimulatedClock = nullptr;

    /// The first length characters (code points) of data, or data unchanged when it is shorter.
    static std::string LimitTo(std::string_view data, int length);
    /// As above; an absent text stays absent. (A template so that plain texts never find this
    /// overload as an equally good match.)
    template <class Text>
    requires std::same_as<Text, std::optional<std::string>>
    static std::optional<std::string> LimitTo(const Text& data, int length) {
        if (!data) return std::nullopt;
        return LimitTo(std::string_view(*data), length);
    }

    /// "1d 02h:03m:04s", "02h:03m:04s" or "03m:04s".
    static std::string GetMinutesSecondsFromSeconds(int seconds);
    /// "1d 02h:03m", "02h:03m:04s" or "03m:04s".
    static std::string GetDaysHoursMinutesFromSeconds(int seconds);
    /// "3m" or "3m:04s"; hours and days are dropped.
    static std::string GetMinutesSecondsFromSecondsPopularDish(int seconds);
    /// "3m" or "3m 04s"; hours and days are dropped.
    static std::string GetMinutesSecondsFromSecondsSync(int seconds);
    /// "02h 03m 04s"; days are dropped.
    static std::string GetHoursMinutesSecondsFromSeconds(int seconds);
};

}  // namespace ringfort
