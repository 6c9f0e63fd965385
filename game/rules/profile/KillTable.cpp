/*
 * Moves kill counts between a map and its JSON object, and adds to or sums them. Reading and
 * adding share one ceiling, the largest int, so counts saturate instead of wrapping.
 */
#include "game/rules/profile/KillTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace ringfort {

namespace {

constexpr int INT_MOST = std::numeric_limits<int>::max();

// The whole key must parse: "12" gives 12, while "12a", " 12", an empty key or a number too large
// for int gives nullopt.
std::optional<int> ReadId(const std::string& key) {
    int id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

std::optional<int> ReadCount(const nlohmann::ordered_json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values are capped in their own type first; read as signed, one above the int64
    // range would turn negative and end up as 0.
    if (value.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MOST));
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), 0, INT_MOST));
}

}  // namespace

nlohmann::ordered_json KillTable::ToJson(const std::map<int, int>& kills) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [unitId, count] : kills) json[std::to_string(unitId)] = count;
    return json;
}

std::map<int, int> KillTable::FromJson(const nlohmann::ordered_json& json) {
    std::map<int, int> kills;
    if (!json.is_object()) return kills;
    for (const auto& [key, value] : json.items()) {
        // Counts accepted ids, so skipped entries use up no room.
        if (kills.size() == MOST_UNIT_KINDS) break;
        auto id = ReadId(key);
        auto count = ReadCount(value);
        // Keys such as "7" and "07" name the same id; the later one wins.
        if (id && count) kills[*id] = *count;
    }
    return kills;
}

void KillTable::Add(std::map<int, int>& kills, int unitId) {
    int& count = kills[unitId];
    if (count < INT_MOST) ++count;
}

int KillTable::Total(const std::map<int, int>& kills) {
    std::int64_t total = 0;
    // The 64-bit sum leaves room to pass the int range before the cap is applied.
    for (const auto& [unitId, count] : kills) total += count;
    return static_cast<int>(std::min<std::int64_t>(total, INT_MOST));
}

}  // namespace ringfort
