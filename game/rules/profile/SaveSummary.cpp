/*
 * Reduces a profile to its best wave over all tiers, 0 when none is stored, plus its crowns and
 * gems.
 */
#include "game/rules/profile/SaveSummary.h"

#include "game/rules/profile/User.h"

#include <algorithm>

namespace ringfort {

SaveSummary SaveSummary::Of(const User& profile) {
    SaveSummary summary;
    for (int wave : profile.HighestWaves) summary.BestWave = std::max(summary.BestWave, wave);
    summary.Crowns = profile.Crown;
    summary.Gems = profile.Gem;
    return summary;
}

}  // namespace ringfort
