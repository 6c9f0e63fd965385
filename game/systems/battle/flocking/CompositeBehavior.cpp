#include "game/systems/battle/flocking/CompositeBehavior.h"

#include <utility>

namespace ringfort {

Vec2 CompositeBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                      FlockController& flockController) {
    // Fixed order: the random draws of the slots then come in the same sequence every frame.
    const std::pair<FlockBehavior*, float> slots[] = {
        {alignment.get(), alignmentWeight},
        {avoidance.get(), avoidanceWeight},
        {obstacleAvoidance.get(), obstacleAvoidanceWeight},
        {noise.get(), noiseWeight},
        {cohesion.get(), cohesionWeight},
        {stayInRadius.get(), stayInRadiusWeight},
        {targetFollow.get(), targetFollowWeight},
        {ranged.get(), rangedWeight},
    };
    Vec2 move;
    for (const auto& [behavior, weight] : slots)
        if (behavior) move += behavior->CalculateMove(agent, context, flockController) * weight;
    return move;
}

}  // namespace ringfort
