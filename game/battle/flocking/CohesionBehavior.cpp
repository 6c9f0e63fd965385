/*
 * Steers a unit towards its neighbours by handing its position and the filtered context to
 * CohesionCentre.
 */
#include "game/battle/flocking/CohesionBehavior.h"

#include "engine/core/Node.h"
#include "game/battle/FlockAgent.h"
#include "game/battle/flocking/CohesionCentre.h"

namespace ringfort {

Vec2 CohesionBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                     FlockController& flockController) {
    // With no neighbours there is no pull, and the filter is not run.
    if (context.empty()) return {};
    return CohesionCentre::Pull(agent.GetNode().Position(), Filtered(agent, context), coheseRadius,
                                cohesionMagnitude);
}

}  // namespace ringfort
