#pragma once

#include "engine/math/BigNumber.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace ringfort {

/// What the profile keeps for the crowns paid for time away: the last moment the game was seen
/// running, and the crowns earned over the player's recent battle, one entry per battle minute.
class OfflineEarningsRecord {
public:
    /// Crowns earned over (up to) one minute on the battle clock.
    struct Minute {
        BigNumber Crowns = 0;
        float Seconds = 0.0f;
    };

    /// Battle seconds one entry covers.
    static constexpr float MINUTE_SECONDS = 60.0f;
    /// Most entries a stored record brings back; longer lists are cut to their newest entries.
    static constexpr size_t MOST_MINUTES = 1000;

    /// Unix seconds of the last moment the game was seen running; -1 before the first.
    int LastSeenTime = -1;
    /// Recent battle, oldest first; the last entry may still be filling.
    std::vector<Minute> Minutes;

    /// Adds crowns earned over battle seconds to the newest minute (starting a new one when it is
    /// full) and keeps only the newest keptMinutes. Negative amounts count as nothing.
    void AddBattle(const BigNumber& crowns, double seconds, int keptMinutes);
    /// The game was seen running at now; the stamp only ever moves forward, so a clock set back
    /// can neither pay the same absence twice nor take anything.
    void SeeTime(int now);
    /// Crowns over all kept minutes.
    BigNumber RecentCrowns() const;
    /// Battle seconds over all kept minutes.
    double RecentSeconds() const;

    /// The saved form: {"LastSeenTime": t, "Minutes": [{"Crowns": "...", "Seconds": s}, ...]}.
    nlohmann::ordered_json ToJson() const;
    /// The record saved as json; none when it is not a readable record. Negative crowns and
    /// seconds are brought to 0, and a minute's seconds to at most MINUTE_SECONDS.
    static std::optional<OfflineEarningsRecord> FromJson(const nlohmann::ordered_json& json);
};

}  // namespace ringfort
