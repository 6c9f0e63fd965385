#pragma once

#include <vector>

namespace ringfort {

class FlockAgent;
class Node;

/// Narrows an agent's neighbour list before a behaviour uses it.
class ContextFilter {
public:
    ContextFilter() = default;
    ContextFilter(const ContextFilter&) = delete;
    ContextFilter& operator=(const ContextFilter&) = delete;
    virtual ~ContextFilter() = default;

    /// The neighbours of original that pass, in their original order.
    virtual std::vector<Node*> Filter(FlockAgent& agent, const std::vector<Node*>& original) = 0;
};

}  // namespace ringfort
