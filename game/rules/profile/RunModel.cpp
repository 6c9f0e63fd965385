/*
 * Saves a run in progress and rebuilds it from JSON. FromJson treats the state needed to continue
 * the run strictly: a value of the wrong kind there makes it return nullptr. The statistics are
 * read last and leniently, by ReadStatistics, so damage to them costs no more than the affected
 * values. Whole numbers are brought into range rather than refused in both parts.
 */
#include "game/rules/profile/RunModel.h"

#include "game/rules/profile/KillTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace ringfort {

namespace {

// A whole number brought into [low, high]; nullopt for any other kind of value. The record comes
// from a save or a cloud profile, so a count there is not trusted to be one a run can replay.
std::optional<int> ReadWhole(const nlohmann::ordered_json& value, int low, int high) {
    if (!value.is_number_integer()) return std::nullopt;
    // nlohmann counts unsigned values as integers too, so they are handled first; one above the
    // int64 range would turn negative in the signed read below. With bounds 0 and 100, 250 gives
    // 100 and -3 gives 0.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() > std::uint64_t(high) ? high : std::max(low, value.get<int>());
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), low, high));
}

constexpr int INT_MOST = std::numeric_limits<int>::max();

// A missing field reads as 0, while a value that is neither text nor number gives nullopt. Callers
// can therefore tell an absent amount from an unreadable one.
std::optional<BigNumber> ReadBig(const nlohmann::ordered_json& json, const char* field) {
    auto it = json.find(field);
    if (it == json.end()) return BigNumber(0);
    if (it->is_string()) return BigNumber::Parse(it->get<std::string>());
    if (it->is_number()) return BigNumber(it->get<double>());
    return std::nullopt;
}

// The run's statistics: an unreadable value keeps the default rather than losing the run.
void ReadStatistics(const nlohmann::ordered_json& json, RunModel& model) {
    // A Tier of the wrong type falls back to 0, and a negative one is raised to 0.
    if (auto it = json.find("Tier"); it != json.end()) model.Tier = ReadWhole(*it, 0, INT_MOST).value_or(0);
    if (auto it = json.find("Kills"); it != json.end()) model.Kills = KillTable::FromJson(*it);
    // A negative amount becomes 0 here, unlike Cash and BaseHP, which FromJson takes over as read.
    if (auto cash = ReadBig(json, "EarnedCash")) model.EarnedCash = BigNumber::Max(*cash, BigNumber(0));
    if (auto it = json.find("PlaySeconds"); it != json.end() && it->is_number())
        model.PlaySeconds = std::clamp(it->get<double>(), 0.0, static_cast<double>(INT_MOST));
    if (auto it = json.find("WasResumed"); it != json.end() && it->is_boolean()) model.WasResumed = it->get<bool>();
    // A run saved before runs were recorded is not counted afterwards as one left unfinished.
    model.IsRecorded = true;
    // Has to follow the assignment above, so that a saved flag overrides the default for older
    // runs.
    if (auto it = json.find("IsRecorded"); it != json.end() && it->is_boolean()) model.IsRecorded = it->get<bool>();
}

}  // namespace

void RunModel::AddKill(int unitId) { KillTable::Add(Kills, unitId); }

nlohmann::ordered_json RunModel::ToJson() const {
    nlohmann::ordered_json json;
    json["Level"] = Level;
    json["BaseHP"] = BaseHP.ToSaveString();
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    // JSON object keys are text, so the numeric ids are written as decimal strings, which FromJson
    // parses back.
    for (const auto& [unitId, count] : UnitCounts) counts[std::to_string(unitId)] = count;
    json["UnitCounts"] = counts;
    json["Cash"] = Cash.ToSaveString();
    json["EarnedCrown"] = EarnedCrown.ToSaveString();
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    // The level table is held through a pointer and dereferenced without a test, so it must be set
    // before saving.
    for (const auto& [name, level] : *RunWorkshopUpgradeDataLevels) levels[name] = level;
    json["RunWorkshopUpgradeDataLevels"] = levels;
    // Left out when empty; FromJson then leaves the new model's TournamentId as it was.
    if (!TournamentId.empty()) json["TournamentId"] = TournamentId;
    json["Tier"] = Tier;
    json["Kills"] = KillTable::ToJson(Kills);
    json["EarnedCash"] = EarnedCash.ToSaveString();
    json["PlaySeconds"] = PlaySeconds;
    json["WasResumed"] = WasResumed;
    json["IsRecorded"] = IsRecorded;
    return json;
}

std::shared_ptr<RunModel> RunModel::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return nullptr;
    auto model = std::make_shared<RunModel>();
    if (auto it = json.find("Level"); it != json.end()) {
        // A saved level of 0 or less is raised to 1; a value such as 3.5 or "3" isn't a whole
        // number and rejects the run.
        auto level = ReadWhole(*it, 1, INT_MOST);
        if (!level) return nullptr;
        model->Level = *level;
    }
    auto baseHP = ReadBig(json, "BaseHP");
    auto cash = ReadBig(json, "Cash");
    auto earned = ReadBig(json, "EarnedCrown");
    // Checked before the amounts are dereferenced; absent ones have already become 0 and pass.
    if (!baseHP || !cash || !earned) return nullptr;
    model->BaseHP = *baseHP;
    model->Cash = *cash;
    model->EarnedCrown = *earned;
    if (auto it = json.find("UnitCounts"); it != json.end()) {
        if (!it->is_object()) return nullptr;
        for (const auto& [key, value] : it->items()) {
            int unitId = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), unitId);
            auto count = ReadWhole(value, 0, MOST_UNITS_OF_A_KIND);
            // One bad key or count refuses the whole run, where KillTable::FromJson would skip the
            // entry. The end check catches keys such as "4x", which from_chars reads as 4 without
            // an error.
            if (ec != std::errc() || end != key.data() + key.size() || !count) return nullptr;
            model->UnitCounts[unitId] = *count;
        }
    }
    if (auto it = json.find("RunWorkshopUpgradeDataLevels"); it != json.end()) {
        if (!it->is_object()) return nullptr;
        for (const auto& [name, value] : it->items()) {
            // Level names are taken as they come and not checked against known upgrades; only the
            // numbers are tested.
            auto level = ReadWhole(value, 0, INT_MOST);
            if (!level) return nullptr;
            (*model->RunWorkshopUpgradeDataLevels)[name] = *level;
        }
    }
    if (auto it = json.find("TournamentId"); it != json.end()) {
        if (!it->is_string()) return nullptr;
        model->TournamentId = it->get<std::string>();
    }
    ReadStatistics(json, *model);
    return model;
}

}  // namespace ringfort
