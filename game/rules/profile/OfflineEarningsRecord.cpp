/*
 * Keeps a sliding window of recent battle, cut into minutes, plus the last-seen stamp, and saves
 * and restores both. AddBattle fills the newest minute and drops the oldest ones; the two Recent
 * sums over that window supply the earning rate. Reading repairs numbers that are out of range but
 * refuses the whole record when a value has the wrong type.
 */
#include "game/rules/profile/OfflineEarningsRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using nlohmann::ordered_json;

namespace ringfort {

namespace {

// Seconds within one minute; a broken clock's value counts as nothing.
double WithinMinute(double seconds) {
    return std::isfinite(seconds) ? std::clamp(seconds, 0.0, static_cast<double>(OfflineEarningsRecord::MINUTE_SECONDS))
                                  : 0.0;
}

}  // namespace

// One call counts for at most 60 seconds, so it can overflow into just one further minute. With 45
// seconds in the newest entry, adding 40 fills it to 60 and starts another at 25.
void OfflineEarningsRecord::AddBattle(const BigNumber& crowns, double seconds, int keptMinutes) {
    BigNumber earned = crowns.IsNegative() ? BigNumber(0) : crowns;
    double played = WithinMinute(seconds);
    // Returning early avoids opening an empty entry, which could push a real minute out of the
    // window.
    if (earned.IsZero() && played == 0.0) return;
    if (Minutes.empty() || Minutes.back().Seconds >= MINUTE_SECONDS) Minutes.push_back({});
    // All the crowns go to this entry even when the seconds spill over, so they leave the window
    // together with it.
    Minutes.back().Crowns += earned;
    // What does not fit the newest minute starts the next one, so no entry covers more than a minute.
    double room = MINUTE_SECONDS - Minutes.back().Seconds;
    Minutes.back().Seconds += static_cast<float>(std::min(played, room));
    if (played > room) Minutes.push_back({BigNumber(0), static_cast<float>(played - room)});
    // At least one minute stays, even for a keptMinutes of 0 or less; a negative value cast
    // straight to size_t would become huge.
    size_t kept = static_cast<size_t>(std::max(keptMinutes, 1));
    if (Minutes.size() > kept) Minutes.erase(Minutes.begin(), Minutes.end() - static_cast<std::ptrdiff_t>(kept));
}

void OfflineEarningsRecord::SeeTime(int now) { LastSeenTime = std::max(LastSeenTime, now); }

BigNumber OfflineEarningsRecord::RecentCrowns() const {
    BigNumber total = 0;
    for (const Minute& minute : Minutes) total += minute.Crowns;
    return total;
}

double OfflineEarningsRecord::RecentSeconds() const {
    double total = 0.0;
    for (const Minute& minute : Minutes) total += minute.Seconds;
    return total;
}

// Crowns are saved as text through ToSaveString, which ReadCrowns parses back; it also accepts
// plain numbers.
ordered_json OfflineEarningsRecord::ToJson() const {
    ordered_json minutes = ordered_json::array();
    for (const Minute& minute : Minutes)
        minutes.push_back(ordered_json{{"Crowns", minute.Crowns.ToSaveString()}, {"Seconds", minute.Seconds}});
    return ordered_json{{"LastSeenTime", LastSeenTime}, {"Minutes", std::move(minutes)}};
}

namespace {

std::optional<BigNumber> ReadCrowns(const ordered_json& json) {
    std::optional<BigNumber> value;
    if (json.is_string())
        value = BigNumber::Parse(json.get<std::string>());
    else if (json.is_number())
        value = BigNumber(json.get<double>());
    if (value && value->IsNegative()) value = BigNumber(0);
    return value;
}

// A missing field keeps its default of 0, but one of the wrong type rejects the minute, and
// FromJson then rejects the record.
std::optional<OfflineEarningsRecord::Minute> ReadMinute(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    OfflineEarningsRecord::Minute minute;
    if (auto it = json.find("Crowns"); it != json.end()) {
        auto crowns = ReadCrowns(*it);
        if (!crowns) return std::nullopt;
        minute.Crowns = *crowns;
    }
    if (auto it = json.find("Seconds"); it != json.end()) {
        if (!it->is_number()) return std::nullopt;
        minute.Seconds = static_cast<float>(WithinMinute(it->get<double>()));
    }
    return minute;
}

}  // namespace

std::optional<OfflineEarningsRecord> OfflineEarningsRecord::FromJson(const ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    OfflineEarningsRecord record;
    if (auto it = json.find("LastSeenTime"); it != json.end()) {
        if (!it->is_number_integer()) return std::nullopt;
        constexpr std::int64_t LATEST = std::numeric_limits<int>::max();
        // The unsigned branch caps before converting, since a value above the int64 range would
        // otherwise turn negative and read as never seen.
        std::int64_t time = it->is_number_unsigned()
                                ? static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), LATEST))
                                : it->get<std::int64_t>();
        // Anything below -1 becomes -1, the mark for never seen, which Settle tests for.
        record.LastSeenTime = static_cast<int>(std::clamp<std::int64_t>(time, -1, LATEST));
    }
    if (auto it = json.find("Minutes"); it != json.end()) {
        if (!it->is_array()) return std::nullopt;
        // Of 1200 stored entries, reading starts at index 200, so the 200 oldest are neither kept
        // nor checked.
        size_t first = it->size() > MOST_MINUTES ? it->size() - MOST_MINUTES : 0;
        for (size_t i = first; i < it->size(); ++i) {
            auto minute = ReadMinute((*it)[i]);
            if (!minute) return std::nullopt;
            record.Minutes.push_back(*minute);
        }
    }
    return record;
}

}  // namespace ringfort
