/*
 * Works out what an absence pays from the rule, the stored battle history and a limit. CapSeconds
 * gives the limit, CrownsPerBattleMinute the recent earning rate, and Settle combines them into a
 * result. The record is only read here, so the caller has to settle before moving its last-seen
 * stamp to now; afterwards the absence would measure 0.
 */
#include "game/rules/profile/OfflineEarnings.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/profile/OfflineEarningsRecord.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/records/OfflineEarningsData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ringfort {

int OfflineEarnings::CapSeconds(const OfflineEarningsData& rule, float researchValue) {
    // A negative or non-finite research value counts as no raise, so research can't shorten the
    // base limit.
    double raise = std::isfinite(researchValue) ? std::max(0.0, static_cast<double>(researchValue)) : 0.0;
    // For example, a base of 7200 with a value of 2 and 3600 seconds per unit gives 14400, before
    // the upper limit applies.
    double cap = static_cast<double>(rule.BaseCapSeconds) + raise * rule.CapResearchSeconds;
    // Raising a negative MostCapSeconds to 0 keeps the clamp's bounds in order, which std::clamp
    // requires.
    return static_cast<int>(std::clamp(cap, 0.0, static_cast<double>(std::max(rule.MostCapSeconds, 0))));
}

int OfflineEarnings::CapSeconds(const OfflineEarningsData& rule, const User& user, const GameResources& resources) {
    const ResearchData* research = resources.GetResearchData(rule.CapResearch);
    auto level = user.ResearchLevels.find(std::string(EnumName(rule.CapResearch)));
    float value = 0.0f;
    if (research && level != user.ResearchLevels.end())
        value = GameUtilities::GetPolynomial(level->second, research->ValuePolynomialData).ToFloat();
    return CapSeconds(rule, value);
}

BigNumber OfflineEarnings::CrownsPerBattleMinute(const OfflineEarningsData& rule, const OfflineEarningsRecord& record) {
    BigNumber crowns = record.RecentCrowns();
    if (crowns.IsZero()) return BigNumber(0);
    // The minimum stops a very short history from inflating the rate: 300 crowns in 20 seconds
    // with a minimum of 60 give 300 per minute, not 900. It is at least 1, so the division below
    // never meets zero.
    double seconds = std::max(record.RecentSeconds(), static_cast<double>(std::max(rule.MinimumBattleSeconds, 1)));
    return crowns * (OfflineEarningsRecord::MINUTE_SECONDS / seconds);
}

OfflineEarningsResult OfflineEarnings::Settle(const OfflineEarningsData& rule, const OfflineEarningsRecord& record,
                                              int now, int capSeconds) {
    OfflineEarningsResult result;
    result.CapSeconds = std::max(capSeconds, 0);
    // Never seen before, or a clock that went back: nothing was away, so nothing is paid.
    if (record.LastSeenTime < 0 || now <= record.LastSeenTime) return result;
    result.AwaySeconds = now - record.LastSeenTime;
    // A too short absence still reports its AwaySeconds, with nothing paid.
    if (result.AwaySeconds < rule.MinimumAwaySeconds) return result;
    result.PaidSeconds = std::min(result.AwaySeconds, result.CapSeconds);
    double minutes = result.PaidSeconds / static_cast<double>(OfflineEarningsRecord::MINUTE_SECONDS);
    // Away 7200 seconds with a limit of 3600, a share of 0.5 and 10 crowns per minute pays 60 *
    // 0.5 * 10 = 300. Rounding down comes last, so fractions are lost once, not per minute.
    result.Crowns = (CrownsPerBattleMinute(rule, record) * (static_cast<double>(rule.Share) * minutes)).Floor();
    return result;
}

}  // namespace ringfort
