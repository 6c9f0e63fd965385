#pragma once

#include "game/systems/battle/flocking/ContextFilter.h"
#include "game/systems/battle/flocking/FlockBehavior.h"

#include <memory>

namespace ringfort {

/// A steering rule that looks only at the neighbours its filter lets through.
class FilteredFlockBehavior : public FlockBehavior {
public:
    /// Applied to the context before use; none keeps every neighbour.
    std::shared_ptr<ContextFilter> filter;

protected:
    /// The context after the filter (the context itself without one).
    std::vector<Node*> Filtered(FlockAgent& agent, const std::vector<Node*>& context) const;
};

}  // namespace ringfort
