/*
 * Writes the device settings as a JSON object and reads them back. FromJson starts from a default
 * Settings and passes each member to a reader that treats an absent member as success and a value
 * of the wrong kind as failure. The first failure refuses the whole text, so a caller never
 * receives half-read settings.
 */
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

// Reads the notation's name when present; false when it is present but not a known name.
bool ReadNotation(const nlohmann::ordered_json& object, NumberNotation& out) {
    auto found = object.find("Notation");
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    auto notation = NumberNotationFromName(found->get<std::string>());
    if (!notation) return false;
    // Written only after the name is known, so a refused value leaves out as it was.
    out = *notation;
    return true;
}

}  // namespace

std::string Settings::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["IsSoundMuted"] = IsSoundMuted;
    object["IsVibrateMuted"] = IsVibrateMuted;
    object["Notation"] = std::string(NumberNotationName(Notation));
    object["IsBatterySaverOn"] = IsBatterySaverOn;
    return Json::Dump(object);
}

std::optional<Settings> Settings::FromJson(std::string_view text) {
    auto parsed = Json::Parse(text, "settings");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    // With {"IsSoundMuted": true} only that flag changes and Notation stays Short; with
    // {"IsVibrateMuted": 1} the result is nullopt, since a number is not a boolean.
    Settings settings;
    if (!ReadFlag(parsed.Value, "IsSoundMuted", settings.IsSoundMuted)) return std::nullopt;
    if (!ReadFlag(parsed.Value, "IsVibrateMuted", settings.IsVibrateMuted)) return std::nullopt;
    if (!ReadNotation(parsed.Value, settings.Notation)) return std::nullopt;
    if (!ReadFlag(parsed.Value, "IsBatterySaverOn", settings.IsBatterySaverOn)) return std::nullopt;
    return settings;
}

}  // namespace ringfort
