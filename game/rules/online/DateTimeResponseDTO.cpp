/*
 * Reads a time service's JSON answer and converts it to Unix seconds. FromJson only makes sure
 * that all six parts are present as integers fitting an int; ToUnixSeconds then judges whether
 * they form a real date and time. Both return nullopt on failure, so no partly filled result gets
 * out.
 */
#include "game/rules/online/DateTimeResponseDTO.h"

#include "engine/io/Json.h"

#include <chrono>
#include <cstdint>
#include <limits>

namespace ringfort {
namespace {

// Writes the field only on success. A fraction such as 5.0 or a number in quotes is refused, not
// converted.
bool ReadInt(const nlohmann::ordered_json& object, const char* key, int& field) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return false;
    // Unsigned and signed 64-bit values both land here; anything beyond int is not a date part.
    if (found->is_number_unsigned()) {
        auto value = found->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<int>::max())) return false;
        field = static_cast<int>(value);
        return true;
    }
    auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

}  // namespace

std::optional<DateTimeResponseDTO> DateTimeResponseDTO::FromJson(std::string_view body) {
    auto parsed = Json::Parse(body, "time answer");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    DateTimeResponseDTO dto;
    const auto& object = parsed.Value;
    // Stops at the first part that fails. The last key is "seconds", plural unlike the others.
    bool complete = ReadInt(object, "year", dto.year) && ReadInt(object, "month", dto.month) &&
                    ReadInt(object, "day", dto.day) && ReadInt(object, "hour", dto.hour) &&
                    ReadInt(object, "minute", dto.minute) && ReadInt(object, "seconds", dto.seconds);
    if (!complete) return std::nullopt;
    return dto;
}

std::optional<int> DateTimeResponseDTO::ToUnixSeconds() const {
    using namespace std::chrono;
    // Ranges come before the chrono types, because a negative month or day would wrap when cast to
    // unsigned.
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
    // Catches days the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || seconds < 0 || seconds > 59) return std::nullopt;
    // Days since 1970 are multiplied in 64 bits, as late years exceed an int. The parts count as
    // UTC: 1970-01-02 01:00:00 gives 86400 + 3600 = 90000.
    std::int64_t total =
        std::int64_t(sys_days(date).time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + seconds;
    // Before the epoch is no answer of a time service, and -1 would read as "not known".
    if (total < 0 || total > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(total);
}

}  // namespace ringfort
