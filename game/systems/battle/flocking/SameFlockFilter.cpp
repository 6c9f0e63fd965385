/*
 * Compares the flock controllers of the two agents; a node without a FlockAgent is dropped, and
 * the rest keep their order.
 */
#include "game/systems/battle/flocking/SameFlockFilter.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"

namespace ringfort {

std::vector<Node*> SameFlockFilter::Filter(FlockAgent& agent, const std::vector<Node*>& original) {
    std::vector<Node*> kept;
    for (Node* node : original) {
        auto* other = node->GetComponent<FlockAgent>();
        if (other && other->AgentFlockController() == agent.AgentFlockController()) kept.push_back(node);
    }
    return kept;
}

}  // namespace ringfort
