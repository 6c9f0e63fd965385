#include "game/rules/records/WaveDifficultyDTO.h"

#include "engine/io/Json.h"

#include <limits>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

// The tuning comes from the network. A milestone starts at a wave, steps forward, and adds more
// than -100 percent a step (a factor of zero or below would give enemies no health at all).
constexpr std::int64_t MOST_WAVE = std::numeric_limits<int>::max();
constexpr double FEWEST_PERCENT = -99.0;
constexpr double MOST_PERCENT = 10000.0;
// The list is walked for every enemy that spawns.
constexpr size_t MOST_MILESTONES = 100;

// Reads an integer member in [low, high] when present; false when present with another value.
bool ReadInt(const ordered_json& object, const char* name, std::int64_t low, std::int64_t high, int& out) {
    auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_number_integer()) return false;
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t(high)) return false;
    auto value = found->get<std::int64_t>();
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// Reads a number member in [low, high] when present; false when present with another value.
bool ReadFloat(const ordered_json& object, const char* name, double low, double high, float& out) {
    auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_number()) return false;
    double value = found->get<double>();
    if (!(value >= low && value <= high)) return false;
    out = static_cast<float>(value);
    return true;
}

std::optional<DifficultyMilestoneDTO> ReadMilestone(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    DifficultyMilestoneDTO milestone;
    if (!ReadInt(json, "SW", 0, MOST_WAVE, milestone.SW) || !ReadInt(json, "S", 0, MOST_WAVE, milestone.S) ||
        !ReadFloat(json, "M", FEWEST_PERCENT, MOST_PERCENT, milestone.M))
        return std::nullopt;
    return milestone;
}

}  // namespace

std::optional<WaveDifficultyDTO> WaveDifficultyDTO::FromJson(std::string_view text) {
    auto parsed = Json::Parse(text, "wave difficulty");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    WaveDifficultyDTO dto;
    auto list = parsed.Value.find("WaveDifficulty");
    if (list == parsed.Value.end() || list->is_null()) return dto;
    if (!list->is_array() || list->size() > MOST_MILESTONES) return std::nullopt;
    for (const auto& item : *list) {
        auto milestone = ReadMilestone(item);
        if (!milestone) return std::nullopt;
        dto.WaveDifficulty.push_back(*milestone);
    }
    return dto;
}

}  // namespace ringfort
