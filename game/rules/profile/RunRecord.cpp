/*
 * Turns the RunModel of a run into the shorter record of a finished run, and carries that record
 * to JSON and back. FromRun copies the run's figures and brings the wave, tier and seconds into
 * usable form, while ToJson and FromJson share their member names and must change together.
 * FromJson reads the members into optionals first and builds a record only once the required ones
 * have all been read.
 */
#include "game/rules/profile/RunRecord.h"

#include "game/rules/profile/KillTable.h"
#include "game/rules/profile/RunModel.h"
#include "game/rules/profile/User.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace ringfort {

namespace {

using nlohmann::ordered_json;

constexpr int INT_MOST = std::numeric_limits<int>::max();

// Clamps while the value is still a double, because casting a double beyond the range of int is
// undefined; 59.9 gives 59 and -3.0 gives 0.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::clamp(std::floor(seconds), 0.0, static_cast<double>(INT_MOST)));
}

// A whole number brought into [low, high]; nullopt for any other kind of value.
std::optional<int> ReadWhole(const ordered_json& json, const char* field, int low, int high) {
    auto it = json.find(field);
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    // A huge unsigned value could turn negative if read as int64, so it is clamped as uint64. The
    // lower bound is raised to 0 first: a low of -1 would convert to the largest uint64 and lie
    // above high.
    if (it->is_number_unsigned())
        return static_cast<int>(
            std::clamp<std::uint64_t>(it->get<std::uint64_t>(), std::uint64_t(std::max(low, 0)), std::uint64_t(high)));
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), low, high));
}

// An amount earned: never below zero.
std::optional<BigNumber> ReadEarned(const ordered_json& json, const char* field) {
    auto it = json.find(field);
    if (it == json.end()) return std::nullopt;
    std::optional<BigNumber> value;
    if (it->is_string()) value = BigNumber::Parse(it->get<std::string>());
    if (!value) return std::nullopt;
    return BigNumber::Max(*value, BigNumber(0));
}

}  // namespace

int RunRecord::TotalKills() const { return KillTable::Total(KillsByUnit); }

RunRecord RunRecord::FromRun(const RunModel& run, int wave, RunEnd end, int endedAt) {
    RunRecord record;
    record.Wave = std::max(1, wave);
    // A run with Tier 0 is recorded as tier 1, the lowest FromJson gives back.
    record.Tier = std::max(1, run.Tier);
    record.Seconds = WholeSeconds(run.PlaySeconds);
    record.KillsByUnit = run.Kills;
    // Takes the cash earned, not run.Cash, which is a separate figure.
    record.Cash = run.EarnedCash;
    record.Crowns = run.EarnedCrown;
    record.End = end;
    record.Resumed = run.WasResumed;
    record.EndedAt = endedAt;
    return record;
}

ordered_json RunRecord::ToJson() const {
    ordered_json json = ordered_json::object();
    json["Wave"] = Wave;
    json["Tier"] = Tier;
    json["Seconds"] = Seconds;
    json["Kills"] = KillTable::ToJson(KillsByUnit);
    json["Cash"] = Cash.ToSaveString();
    json["Crowns"] = Crowns.ToSaveString();
    json["End"] = std::string(EnumName(End));
    json["Resumed"] = Resumed;
    json["EndedAt"] = EndedAt;
    return json;
}

std::optional<RunRecord> RunRecord::FromJson(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    auto wave = ReadWhole(json, "Wave", 1, INT_MOST);
    auto tier = ReadWhole(json, "Tier", 1, User::MOST_TIERS);
    auto seconds = ReadWhole(json, "Seconds", 0, INT_MOST);
    auto endedAt = ReadWhole(json, "EndedAt", -1, INT_MOST);
    auto cash = ReadEarned(json, "Cash");
    auto crowns = ReadEarned(json, "Crowns");
    auto endName = json.find("End");
    if (!wave || !tier || !seconds || !endedAt || !cash || !crowns || endName == json.end() || !endName->is_string())
        return std::nullopt;
    auto end = EnumFromName<RunEnd>(endName->get<std::string>());
    if (!end) return std::nullopt;
    RunRecord record;
    record.Wave = *wave;
    record.Tier = *tier;
    record.Seconds = *seconds;
    record.EndedAt = *endedAt;
    record.Cash = *cash;
    record.Crowns = *crowns;
    record.End = *end;
    // Kills and Resumed may be absent; the record then keeps its empty table and false.
    if (auto kills = json.find("Kills"); kills != json.end()) record.KillsByUnit = KillTable::FromJson(*kills);
    if (auto resumed = json.find("Resumed"); resumed != json.end() && resumed->is_boolean())
        record.Resumed = resumed->get<bool>();
    return record;
}

}  // namespace ringfort
