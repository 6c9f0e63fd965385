#pragma once

#include "game/systems/battle/flocking/ContextFilter.h"

namespace ringfort {

/// Keeps the neighbours that are agents of the asking agent's own flock.
class SameFlockFilter : public ContextFilter {
public:
    /// The neighbours whose FlockAgent belongs to agent's flock.
    std::vector<Node*> Filter(FlockAgent& agent, const std::vector<Node*>& original) override;
};

}  // namespace ringfort
