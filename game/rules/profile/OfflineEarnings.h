#pragma once

#include "engine/math/BigNumber.h"

namespace ringfort {

class GameResources;
class OfflineEarningsRecord;
class User;
struct OfflineEarningsData;

/// What one return to the game pays for the time away.
struct OfflineEarningsResult {
    /// Seconds since the game was last seen running (0 when unknown or when the clock went back).
    int AwaySeconds = 0;
    /// The part of them that pays: at most the limit, none below the rule's minimum absence.
    int PaidSeconds = 0;
    /// The limit in force.
    int CapSeconds = 0;
    /// Whole crowns paid.
    BigNumber Crowns = 0;

    /// Whether the time away went past the limit.
    bool IsCapped() const { return AwaySeconds > CapSeconds; }
};

/// The formulas of the crowns paid for time away: a share of the player's recent crowns per
/// battle minute for every minute away, up to a limit that research raises.
class OfflineEarnings {
public:
    /// The limit of paid time away: the base, raised by the research's value (counted in
    /// CapResearchSeconds), never past MostCapSeconds.
    static int CapSeconds(const OfflineEarningsData& rule, float researchValue);
    /// As above with the research level the profile holds (no level: no raise).
    static int CapSeconds(const OfflineEarningsData& rule, const User& user, const GameResources& resources);
    /// Crowns the player earned per minute of recent battle (0 without any battle).
    static BigNumber CrownsPerBattleMinute(const OfflineEarningsData& rule, const OfflineEarningsRecord& record);
    /// What returning at now pays, with the record's last-seen stamp and battle history.
    static OfflineEarningsResult Settle(const OfflineEarningsData& rule, const OfflineEarningsRecord& record, int now,
                                        int capSeconds);
};

}  // namespace ringfort
