/*
 * Draws a point in a square and normalises it, so chance sets only the direction and noiseStrength
 * sets the length.
 */
#include "game/systems/battle/flocking/NoiseBehavior.h"

#include "engine/core/Random.h"

namespace ringfort {

Vec2 NoiseBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                  FlockController& flockController) {
    float x = Random::Range(-1.0f, 1.0f);
    float y = Random::Range(-1.0f, 1.0f);
    return Vec2{x, y}.Normalized() * noiseStrength;
}

}  // namespace ringfort
