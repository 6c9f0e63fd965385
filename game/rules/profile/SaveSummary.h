#pragma once

#include "engine/math/BigNumber.h"

namespace ringfort {

class User;

/// What a player needs to see to recognise a save: its best wave, crowns and gems.
struct SaveSummary {
    /// Best wave of any tier.
    int BestWave = 0;
    BigNumber Crowns = 0;
    int Gems = 0;

    static SaveSummary Of(const User& profile);
};

}  // namespace ringfort
