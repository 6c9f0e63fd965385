/*
 * Filters the neighbours first and hands the survivors to CohesionCentre::Pull with this class's
 * radius and magnitude. The early return means Pull is not called with an empty list.
 */
#include "game/systems/battle/flocking/SteeredCohesionBehavior.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/flocking/CohesionCentre.h"

namespace ringfort {

Vec2 SteeredCohesionBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                            FlockController& flockController) {
    std::vector<Node*> neighbors = Filtered(agent, context);
    if (neighbors.empty()) return {};
    return CohesionCentre::Pull(agent.GetNode().Position(), neighbors, cohesionRadius, cohesionMagnitude);
}

}  // namespace ringfort
