/*
 * Runs the optional filter over the neighbours; callers get their own list either way.
 */
#include "game/systems/battle/flocking/FilteredFlockBehavior.h"

namespace ringfort {

std::vector<Node*> FilteredFlockBehavior::Filtered(FlockAgent& agent, const std::vector<Node*>& context) const {
    return filter ? filter->Filter(agent, context) : context;
}

}  // namespace ringfort
