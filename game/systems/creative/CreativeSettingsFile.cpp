/*
 * Loads the creative settings from a JSON object into a CreativeController, all or nothing. Load
 * reads the file's text and passes it to Apply, which parses it, refuses field names it does not
 * know, and runs Read twice: first onto a spare controller to collect errors, then onto the real
 * one. A JsonReader gathers the problems along the way, and error is written only when the result
 * is false. Settings the file leaves out keep the value the real controller already had.
 */
#include "game/systems/creative/CreativeSettingsFile.h"

#include "engine/io/Json.h"
#include "engine/io/JsonReader.h"
#include "game/systems/creative/CreativeController.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace ringfort {

namespace {

using JsonValue = nlohmann::ordered_json;

// "#RRGGBB" or "#RRGGBBAA"; false on anything else.
bool ParseColour(const std::string& text, Color& colour) {
    // The length is tested first, so text[0] is read only when it exists. Seven characters are the
    // hash and three pairs; nine add an alpha pair.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Turns two hex digits into 0 to 1: "80" is 128, which gives about 0.502. The digits were
    // checked above because strtoul would quietly stop at a bad character or accept a sign.
    auto channel = [&](size_t at) { return std::strtoul(text.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    // Without an alpha pair the colour is opaque.
    colour = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

// Bounds that keep a recording setting playable: no negative counts or prices, no zero zoom or
// interval, nothing so large that a wave or a frame never ends.
constexpr int MOST_WAVES = 1000000;
constexpr int MOST_ENEMIES = 10000;
constexpr int MOST_UNIT_ID = 1000;
// Limits the length of each button list, while MOST_UNIT_ID limits the ids inside one.
constexpr int MOST_BUTTONS = 64;
constexpr float MOST_SPEED = 100.0f;
// Serves both as the upper end of the zoom and as the largest magnitude of a camera coordinate.
constexpr float MOST_DISTANCE = 1.0e6f;
constexpr float MOST_GOLD_PER_TICK = 1.0e9f;
constexpr float MOST_SECONDS = 3600.0f;

// Reads a list of whole numbers from 0 to most. A missing field gives fallback without an error;
// one bad entry discards the whole list, so the caller never gets half of it.
std::vector<int> ReadInts(JsonReader& reader, const JsonValue& record, const char* field, std::vector<int> fallback,
                          int most) {
    if (!record.contains(field)) return fallback;
    const JsonValue* list = reader.RequireArray(record, field);
    if (!list) return fallback;
    if (list->size() > size_t(MOST_BUTTONS)) {
        reader.AddError(field, "has more than " + std::to_string(MOST_BUTTONS) + " entries");
        return fallback;
    }
    std::vector<int> values;
    for (const JsonValue& item : *list) {
        // Unsigned entries are compared as uint64_t first, so a number beyond the signed range is
        // refused before it could wrap in the int64_t conversion. An entry written 5.0 is a
        // floating-point value and is refused too. When whole is false, the next test stops before
        // converting, which matters for a string entry.
        bool whole = item.is_number_integer() && !(item.is_number_unsigned() && item.get<uint64_t>() > uint64_t(most));
        if (!whole || item.get<int64_t>() < 0 || item.get<int64_t>() > most) {
            reader.AddError(field, "every entry must be a whole number from 0 to " + std::to_string(most));
            return fallback;
        }
        // The cast loses nothing, since the value lies between 0 and most, which is itself an int.
        values.push_back(static_cast<int>(item.get<int64_t>()));
    }
    return values;
}

// The type test comes first because converting a string would throw. The bound holds in both
// directions: -1000000 passes and -1000001 does not.
bool IsCoordinate(const JsonValue& value) {
    return value.is_number() && std::fabs(value.get<double>()) <= double(MOST_DISTANCE);
}

// Passes each setting's current value to the reader as its default. Fields are written as they are
// read, so an error halfway leaves the earlier ones changed; that is why Apply tries a spare
// controller first. A field added here must also be added to KnownFields.
void Read(JsonReader& reader, const JsonValue& record, CreativeController& c) {
    auto flag = [&](const char* field, bool& value) { value = reader.Optional<bool>(record, field, value); };
    auto whole = [&](const char* field, int& value, int low, int high) {
        value = reader.OptionalWithin<int>(record, field, value, low, high);
    };
    auto real = [&](const char* field, float& value, float low, float high) {
        value = reader.OptionalWithin<float>(record, field, value, low, high);
    };
    flag("IsEnabled", c.IsEnabled);
    flag("StartWaveEnabled", c.StartWaveEnabled);
    whole("StartWave", c.StartWave, 1, MOST_WAVES);
    flag("EnemyCountEnabled", c.EnemyCountEnabled);
    whole("EnemyCount", c.EnemyCount, 0, MOST_ENEMIES);
    flag("EnemyMoveSpeedEnabled", c.EnemyMoveSpeedEnabled);
    real("EnemyMoveSpeed", c.EnemyMoveSpeed, 0.0f, MOST_SPEED);
    flag("CameraZoomEnabled", c.CameraZoomEnabled);
    real("CameraZoom", c.CameraZoom, 0.1f, MOST_DISTANCE);
    flag("CameraPositionChanged", c.CameraPositionChanged);
    if (record.contains("CameraPosition")) {
        const JsonValue* xyz = reader.RequireArray(record, "CameraPosition");
        // The size is checked before the entries are indexed, and the position is assigned only
        // when all three pass, so it never mixes old and new coordinates.
        if (xyz && xyz->size() == 3 && IsCoordinate((*xyz)[0]) && IsCoordinate((*xyz)[1]) && IsCoordinate((*xyz)[2]))
            c.CameraPosition = {(*xyz)[0].get<float>(), (*xyz)[1].get<float>(), (*xyz)[2].get<float>()};
        else if (xyz)
            reader.AddError("CameraPosition", "must be three numbers of at most " + std::to_string(int(MOST_DISTANCE)));
    }
    flag("ColorChanged", c.ColorChanged);
    if (record.contains("BackgroundColor")) {
        std::string text = reader.Require<std::string>(record, "BackgroundColor");
        // The colour is parsed only while the reader has no errors, so the result of a failed
        // Require is not parsed as well.
        if (reader.Ok() && !ParseColour(text, c.BackgroundColor))
            reader.AddError("BackgroundColor", "must be #RRGGBB or #RRGGBBAA");
    }
    flag("StartGoldEnabled", c.StartGoldEnabled);
    whole("StartGold", c.StartGold, 0, std::numeric_limits<int>::max());
    flag("TopBarDisabled", c.TopBarDisabled);
    flag("DisableBottomMenu", c.DisableBottomMenu);
    flag("DisableBossUI", c.DisableBossUI);
    flag("CreativeUIEnabled", c.CreativeUIEnabled);
    flag("SpawnerDisabled", c.SpawnerDisabled);
    flag("ButtonsEnabled", c.ButtonsEnabled);
    c.ButtonUnitIds = ReadInts(reader, record, "ButtonUnitIds", c.ButtonUnitIds, MOST_UNIT_ID);
    // Costs may use the full range of int; ReadInts compares in 64 bits, so 2147483648 is refused
    // instead of wrapping.
    c.ButtonCosts = ReadInts(reader, record, "ButtonCosts", c.ButtonCosts, std::numeric_limits<int>::max());
    flag("CreativeCashEnabled", c.CreativeCashEnabled);
    flag("AutoGoldEnabled", c.AutoGoldEnabled);
    real("AutoGold", c.AutoGold, 0.0f, MOST_GOLD_PER_TICK);
    real("AutoGoldTime", c.AutoGoldTime, 0.01f, MOST_SECONDS);
    flag("HandEnabled", c.HandEnabled);
    flag("HandFadeEnabled", c.HandFadeEnabled);
    flag("HandParticleEnabled", c.HandParticleEnabled);
    flag("KillRewardDisabled", c.KillRewardDisabled);
    flag("HpUIScaleChanged", c.HpUIScaleChanged);
    flag("StrokeEnabled", c.StrokeEnabled);
}

// The names must match those in Read exactly, including case. A name missing here makes Apply
// refuse files that use it; a name only here would be accepted and have no effect. The set is
// built on the first call and then shared.
const std::set<std::string>& KnownFields() {
    static const std::set<std::string> fields{"IsEnabled",          "StartWaveEnabled",
                                              "StartWave",          "EnemyCountEnabled",
                                              "EnemyCount",         "EnemyMoveSpeedEnabled",
                                              "EnemyMoveSpeed",     "CameraZoomEnabled",
                                              "CameraZoom",         "CameraPositionChanged",
                                              "CameraPosition",     "ColorChanged",
                                              "BackgroundColor",    "StartGoldEnabled",
                                              "StartGold",          "TopBarDisabled",
                                              "DisableBottomMenu",  "DisableBossUI",
                                              "CreativeUIEnabled",  "SpawnerDisabled",
                                              "ButtonsEnabled",     "ButtonUnitIds",
                                              "ButtonCosts",        "CreativeCashEnabled",
                                              "AutoGoldEnabled",    "AutoGold",
                                              "AutoGoldTime",       "HandEnabled",
                                              "HandFadeEnabled",    "HandParticleEnabled",
                                              "KillRewardDisabled", "HpUIScaleChanged",
                                              "StrokeEnabled"};
    return fields;
}

}  // namespace

// Binary mode passes the bytes on unchanged. The path also serves as the source name in error
// messages.
bool CreativeSettingsFile::Load(const std::filesystem::path& path, CreativeController& controller, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Apply(text.str(), path.string(), controller, error);
}

bool CreativeSettingsFile::Apply(const std::string& jsonText, const std::string& source, CreativeController& controller,
                                 std::string& error) {
    auto parsed = Json::Parse(jsonText, source);
    // Valid JSON of another kind, such as a list, is refused here, because the code below looks
    // fields up by name.
    if (!parsed.Ok || !parsed.Value.is_object()) {
        error = parsed.Ok ? source + ": not a JSON object" : parsed.Error + " (not a JSON object)";
        return false;
    }
    const JsonValue& record = parsed.Value;
    JsonReader reader(source);
    // A misspelt setting fails the load instead of being silently ignored.
    for (const auto& [field, value] : record.items())
        if (!KnownFields().count(field)) reader.AddError(field, "is not a creative setting");
    // A trial read onto a spare controller finds the errors, so a bad file changes nothing.
    CreativeController trial;
    Read(reader, record, trial);
    if (!reader.Ok()) {
        error = reader.Report();
        return false;
    }
    // Reads the same record again rather than copying trial, whose missing fields hold class
    // defaults and would overwrite the controller's own values.
    Read(reader, record, controller);
    return true;
}

}  // namespace ringfort
