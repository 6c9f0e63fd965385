/*
 * Computes new stored times from old ones; the caller keeps the value between calls.
 */
#include "game/rules/store/CrownBoost.h"

#include <algorithm>

namespace ringfort {

// With 3300 seconds left, a video gives 3600, not 3900.
int CrownBoost::AddVideo(int remaining) { return std::clamp(remaining + VIDEO_SECONDS, 0, MAX_SECONDS); }

int CrownBoost::RunDown(int remaining, int elapsed) {
    if (elapsed <= 0) return std::max(remaining, 0);
    return std::max(remaining - elapsed, 0);
}

}  // namespace ringfort
