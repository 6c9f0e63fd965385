#include "game/rules/profile/Settings.h"

#include "engine/io/Json.h"

namespace ringfort {
namespace {

// Reads a boolean member when present; false when present with another kind of value.
bool ReadFlag(const nlohmann::ordered_json& object, const char* name, bool& out) {
    auto found = object.find(name);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

}  // namespace

std::string Settings::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["IsSoundMuted"] = IsSoundMuted;
    object["IsVibrateMuted"] = IsVibrateMuted;
    return Json::Dump(object);
}

std::optional<Settings> Settings::FromJson(std::string_view text) {
    auto parsed = Json::Parse(text, "settings");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    Settings settings;
    if (!ReadFlag(parsed.Value, "IsSoundMuted", settings.IsSoundMuted)) return std::nullopt;
    if (!ReadFlag(parsed.Value, "IsVibrateMuted", settings.IsVibrateMuted)) return std::nullopt;
    return settings;
}

}  // namespace ringfort
