#pragma once

namespace ringfort {

/// The percentages (summing to 100) of the four enemy types at one wave.
struct EnemySpawnChances {
    float Basic = 0.0f;
    float Ranged = 0.0f;
    float Fast = 0.0f;
    float Tank = 0.0f;
};

}  // namespace ringfort
