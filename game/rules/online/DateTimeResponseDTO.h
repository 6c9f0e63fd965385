#pragma once

#include <optional>
#include <string_view>

namespace ringfort {

/// The time service's answer: a date and time in UTC. Other members of the answer are ignored.
struct DateTimeResponseDTO {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;

    /// The record of a JSON answer, or nothing when the text is not an object whose six members
    /// are all whole numbers in int range.
    static std::optional<DateTimeResponseDTO> FromJson(std::string_view body);
    /// Unix seconds of the date-time, or nothing when the fields are not a real calendar moment
    /// or it falls before 1970 or beyond the signed 32-bit range the game keeps times in.
    std::optional<int> ToUnixSeconds() const;
};

}  // namespace ringfort
