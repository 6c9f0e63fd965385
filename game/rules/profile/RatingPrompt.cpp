/*
 * Decides whether a rating prompt is due and records that it was shown. Due changes nothing; the
 * caller passes its answer to Spend, or the same threshold comes up again in a later session.
 */
#include "game/rules/profile/RatingPrompt.h"

#include "game/rules/profile/User.h"

namespace ringfort {

int RatingPrompt::Due(const User& user, bool askedThisSession) {
    if (!user.IsInGame || user.IsRateUsSubmitted || askedThisSession) return NONE;
    if (user.HighestWaves.empty()) return NONE;
    int best = user.HighestWaves.front();
    // The comparisons are strict: a best wave of 50 still falls to threshold 2, and 51 reaches
    // threshold 1.
    if (best > WAVE_HIGH && !user.IsRateUsRequested1) return 1;
    if (best > WAVE_MIDDLE && !user.IsRateUsRequested2) return 2;
    if (best > WAVE_LOW && !user.IsRateUsRequested3) return 3;
    return NONE;
}

void RatingPrompt::Spend(User& user, int threshold) {
    if (threshold == NONE) return;
    // Lower numbers mean higher waves, so 1 sets all three flags, while 2 leaves the first open
    // for a later prompt past wave 50.
    if (threshold <= 1) user.IsRateUsRequested1 = true;
    if (threshold <= 2) user.IsRateUsRequested2 = true;
    user.IsRateUsRequested3 = true;
}

}  // namespace ringfort
