/*
 * Adds up a push away from each neighbour inside crowdRadius.
 */
#include "game/systems/battle/flocking/AvoidanceBehavior.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"

namespace ringfort {

Vec2 AvoidanceBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                      FlockController& flockController) {
    Vec2 move;
    if (context.empty()) return move;
    Vec2 position = agent.GetNode().Position();
    for (Node* neighbor : Filtered(agent, context)) {
        Vec2 away = position - neighbor->Position();
        float distance = away.Magnitude();
        // A neighbour on the same spot gives no direction and would divide by zero.
        if (distance <= 0.0f || distance >= crowdRadius) continue;
        // At distance 0.5 the push is 2, at 1 it is 1.
        move += away.Normalized() / distance;
    }
    return move;
}

}  // namespace ringfort
