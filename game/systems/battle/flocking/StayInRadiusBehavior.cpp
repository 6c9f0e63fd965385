/*
 * Turns the agent's distance from center into a push with three zones: none inside inner, a curved
 * rise across the band, and growth in proportion to the distance outside the circle.
 */
#include "game/systems/battle/flocking/StayInRadiusBehavior.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

Vec2 StayInRadiusBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                         FlockController& flockController) {
    Vec2 offset = center - agent.GetNode().Position();
    float distance = offset.Magnitude();
    float inner = radius * (1.0f - boundaryBuffer);
    if (distance < inner) return {};
    return offset.Normalized() * PushStrength(distance, inner);
}

float StayInRadiusBehavior::PushStrength(float distance, float inner) const {
    if (distance > radius) {
        // A circle of no size has no scale to grow by: push at full strength.
        return radius > 0.0f ? distance / radius * maxPushStrength : maxPushStrength;
    }
    // With the defaults inner is 4, so a distance of 4.5 gives t 0.5, curve 0.25 and a push of
    // 0.1325.
    float band = radius - inner;
    // A boundaryBuffer of 0 leaves no band to divide by; an agent exactly on the circle then gets
    // minPushStrength.
    float t = band != 0.0f ? std::clamp((distance - inner) / band, 0.0f, 1.0f) : 0.0f;
    float curve = pushExponent == 1.0f ? t : std::clamp(std::pow(t, pushExponent), 0.0f, 1.0f);
    return minPushStrength + (maxPushStrength - minPushStrength) * curve;
}

}  // namespace ringfort
