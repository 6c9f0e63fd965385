#pragma once

#include "engine/math/Vec2.h"

#include <vector>

namespace ringfort {

class FlockAgent;
class FlockController;
class Node;

/// A steering rule of a flock. One instance serves every agent that uses it, so a rule keeps
/// per-agent state (if any) keyed by the agent.
class FlockBehavior {
public:
    FlockBehavior() = default;
    FlockBehavior(const FlockBehavior&) = delete;
    FlockBehavior& operator=(const FlockBehavior&) = delete;
    virtual ~FlockBehavior() = default;

    /// The steering vector for agent, given its neighbours' nodes (context) and its flock.
    virtual Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                               FlockController& flockController) = 0;
};

}  // namespace ringfort
