/*
 * Tests each neighbour's layer bit against mask and keeps the survivors in their original order; a
 * mask of 0 keeps nothing.
 */
#include "game/systems/battle/flocking/PhysicsLayerFilter.h"

#include "engine/core/Node.h"
#include "engine/physics/PhysicsLayers.h"

namespace ringfort {

std::vector<Node*> PhysicsLayerFilter::Filter(FlockAgent& agent, const std::vector<Node*>& original) {
    std::vector<Node*> kept;
    for (Node* node : original)
        if ((mask & PhysicsLayers::LayerBit(node->Layer())) != 0) kept.push_back(node);
    return kept;
}

}  // namespace ringfort
