/*
 * Sums the headings of flock agents within friendRadius, each divided by its distance.
 */
#include "game/systems/battle/flocking/AlignmentBehavior.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"

namespace ringfort {

Vec2 AlignmentBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                      FlockController& flockController) {
    if (context.empty()) return agent.GetNode().Up();
    Vec2 position = agent.GetNode().Position();
    Vec2 move;
    for (Node* neighbor : Filtered(agent, context)) {
        float distance = Vec2::Distance(neighbor->Position(), position);
        // Distance 0 covers the agent itself and would divide by zero below.
        if (distance <= 0.0f || distance >= friendRadius) continue;
        // At distance 0.5 a heading adds length 2, at 4 only 0.25.
        if (!neighbor->GetComponent<FlockAgent>()) continue;
        // Not averaged: a near neighbour pulls harder than a far one.
        move += neighbor->Up().Normalized() / distance;
    }
    return move;
}

}  // namespace ringfort
