/*
 * Filters the neighbours and leaves the pull itself to CohesionCentre, with this behaviour's
 * radius and magnitude.
 */
#include "game/systems/battle/flocking/CohesionBehavior.h"

#include "engine/core/Node.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/flocking/CohesionCentre.h"

namespace ringfort {

Vec2 CohesionBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                     FlockController& flockController) {
    // Returns before the filter runs, since there is nothing to narrow.
    if (context.empty()) return {};
    return CohesionCentre::Pull(agent.GetNode().Position(), Filtered(agent, context), coheseRadius, cohesionMagnitude);
}

}  // namespace ringfort
