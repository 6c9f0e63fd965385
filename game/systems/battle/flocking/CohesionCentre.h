#pragma once

#include "engine/math/Vec2.h"

#include <vector>

namespace ringfort {

class Node;

/// The pull of the cohesion behaviours: towards the mean position of the neighbours closer than
/// radius (distance 0 excluded), with length magnitude; zero when none qualify.
class CohesionCentre {
public:
    /// The pull on an agent at position from neighbours.
    static Vec2 Pull(Vec2 position, const std::vector<Node*>& neighbors, float radius, float magnitude);
};

}  // namespace ringfort
