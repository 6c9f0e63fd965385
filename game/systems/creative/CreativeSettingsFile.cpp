#include "game/systems/creative/CreativeSettingsFile.h"

#include "engine/io/JsonReader.h"
#include "game/systems/creative/CreativeController.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace ringfort {

namespace {

using Json = nlohmann::ordered_json;

// "#RRGGBB" or "#RRGGBBAA"; false on anything else.
bool ParseColour(const std::string& text, Color& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto channel = [&](size_t at) { return std::strtoul(text.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    colour = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

std::vector<int> ReadInts(JsonReader& reader, const Json& record, const char* field, std::vector<int> fallback) {
    if (!record.contains(field)) return fallback;
    const Json* list = reader.RequireArray(record, field);
    if (!list) return fallback;
    std::vector<int> values;
    for (const Json& item : *list) {
        if (!item.is_number_integer()) {
            reader.AddError(field, "every entry must be a whole number");
            return fallback;
        }
        values.push_back(item.get<int>());
    }
    return values;
}

void Read(JsonReader& reader, const Json& record, CreativeController& c) {
    auto flag = [&](const char* field, bool& value) { value = reader.Optional<bool>(record, field, value); };
    auto whole = [&](const char* field, int& value) { value = reader.Optional<int>(record, field, value); };
    auto real = [&](const char* field, float& value) { value = reader.Optional<float>(record, field, value); };
    flag("IsEnabled", c.IsEnabled);
    flag("StartWaveEnabled", c.StartWaveEnabled);
    whole("StartWave", c.StartWave);
    flag("EnemyCountEnabled", c.EnemyCountEnabled);
    whole("EnemyCount", c.EnemyCount);
    flag("EnemyMoveSpeedEnabled", c.EnemyMoveSpeedEnabled);
    real("EnemyMoveSpeed", c.EnemyMoveSpeed);
    flag("CameraZoomEnabled", c.CameraZoomEnabled);
    real("CameraZoom", c.CameraZoom);
    flag("CameraPositionChanged", c.CameraPositionChanged);
    if (record.contains("CameraPosition")) {
        const Json* xyz = reader.RequireArray(record, "CameraPosition");
        if (xyz && xyz->size() == 3 && (*xyz)[0].is_number() && (*xyz)[1].is_number() && (*xyz)[2].is_number())
            c.CameraPosition = {(*xyz)[0].get<float>(), (*xyz)[1].get<float>(), (*xyz)[2].get<float>()};
        else if (xyz)
            reader.AddError("CameraPosition", "must be three numbers");
    }
    flag("ColorChanged", c.ColorChanged);
    if (record.contains("BackgroundColor")) {
        std::string text = reader.Require<std::string>(record, "BackgroundColor");
        if (reader.Ok() && !ParseColour(text, c.BackgroundColor))
            reader.AddError("BackgroundColor", "must be #RRGGBB or #RRGGBBAA");
    }
    flag("StartGoldEnabled", c.StartGoldEnabled);
    whole("StartGold", c.StartGold);
    flag("TopBarDisabled", c.TopBarDisabled);
    flag("DisableBottomMenu", c.DisableBottomMenu);
    flag("DisableBossUI", c.DisableBossUI);
    flag("CreativeUIEnabled", c.CreativeUIEnabled);
    flag("SpawnerDisabled", c.SpawnerDisabled);
    flag("ButtonsEnabled", c.ButtonsEnabled);
    c.ButtonUnitIds = ReadInts(reader, record, "ButtonUnitIds", c.ButtonUnitIds);
    c.ButtonCosts = ReadInts(reader, record, "ButtonCosts", c.ButtonCosts);
    flag("CreativeCashEnabled", c.CreativeCashEnabled);
    flag("AutoGoldEnabled", c.AutoGoldEnabled);
    real("AutoGold", c.AutoGold);
    real("AutoGoldTime", c.AutoGoldTime);
    flag("HandEnabled", c.HandEnabled);
    flag("HandFadeEnabled", c.HandFadeEnabled);
    flag("HandParticleEnabled", c.HandParticleEnabled);
    flag("KillRewardDisabled", c.KillRewardDisabled);
    flag("HpUIScaleChanged", c.HpUIScaleChanged);
    flag("StrokeEnabled", c.StrokeEnabled);
}

const std::set<std::string>& KnownFields() {
    static const std::set<std::string> fields{
        "IsEnabled", "StartWaveEnabled", "StartWave", "EnemyCountEnabled", "EnemyCount", "EnemyMoveSpeedEnabled",
        "EnemyMoveSpeed", "CameraZoomEnabled", "CameraZoom", "CameraPositionChanged", "CameraPosition",
        "ColorChanged", "BackgroundColor", "StartGoldEnabled", "StartGold", "TopBarDisabled", "DisableBottomMenu",
        "DisableBossUI", "CreativeUIEnabled", "SpawnerDisabled", "ButtonsEnabled", "ButtonUnitIds", "ButtonCosts",
        "CreativeCashEnabled", "AutoGoldEnabled", "AutoGold", "AutoGoldTime", "HandEnabled", "HandFadeEnabled",
        "HandParticleEnabled", "KillRewardDisabled", "HpUIScaleChanged", "StrokeEnabled"};
    return fields;
}

}  // namespace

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
    Json record = Json::parse(jsonText, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        error = source + ": not a JSON object";
        return false;
    }
    JsonReader reader(source);
    for (const auto& [field, value] : record.items())
        if (!KnownFields().count(field)) reader.AddError(field, "is not a creative setting");
    // A trial read onto a spare controller finds the errors, so a bad file changes nothing.
    CreativeController trial;
    Read(reader, record, trial);
    if (!reader.Ok()) {
        error = reader.Report();
        return false;
    }
    Read(reader, record, controller);
    return true;
}

}  // namespace ringfort
