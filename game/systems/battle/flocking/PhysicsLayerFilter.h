#pragma once

#include "game/systems/battle/flocking/ContextFilter.h"

#include <cstdint>

namespace ringfort {

/// Keeps the neighbours whose node sits on a layer of the mask.
class PhysicsLayerFilter : public ContextFilter {
public:
    /// Bit i keeps physics layer i.
    std::uint32_t mask = 0;

    /// The neighbours on a masked layer.
    std::vector<Node*> Filter(FlockAgent& agent, const std::vector<Node*>& original) override;
};

}  // namespace ringfort
