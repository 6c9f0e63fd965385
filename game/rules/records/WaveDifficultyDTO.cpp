#include "game/rules/records/WaveDifficultyDTO.h"

#include "engine/io/Json.h"

#include <limits>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

// Reads an integer member when present; false when present with another kind of value.
bool ReadInt(const ordered_json& object, const char* name, int& out) {
    auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_number_integer()) return false;
    auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// Reads a number member when present; false when present with another kind of value.
bool ReadFloat(const ordered_json& object, const char* name, float& out) {
    auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_number()) return false;
    out = found->get<float>();
    return true;
}

std::optional<DifficultyMilestoneDTO> ReadMilestone(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    DifficultyMilestoneDTO milestone;
    if (!ReadInt(json, "SW", milestone.SW) || !ReadInt(json, "S", milestone.S) || !ReadFloat(json, "M", milestone.M))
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
    if (!list->is_array()) return std::nullopt;
    for (const auto& item : *list) {
        auto milestone = ReadMilestone(item);
        if (!milestone) return std::nullopt;
        dto.WaveDifficulty.push_back(*milestone);
    }
    return dto;
}

}  // namespace ringfort
