#pragma once

#include "engine/math/Color.h"

#include <string>

namespace ringfort {

/// The look of one difficulty tier.
struct TierData {
    /// Tint of the enemies in this tier.
    ringfort::Color EnemyColor;
    /// Name of the tier picture.
    std::string Sprite;
};

}  // namespace ringfort
