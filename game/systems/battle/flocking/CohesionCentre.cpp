/*
 * Averages the neighbours in range and turns the direction to that mean into a vector of fixed
 * length.
 */
#include "game/systems/battle/flocking/CohesionCentre.h"

#include "engine/core/Node.h"

namespace ringfort {

Vec2 CohesionCentre::Pull(Vec2 position, const std::vector<Node*>& neighbors, float radius, float magnitude) {
    Vec2 sum;
    int count = 0;
    for (Node* neighbor : neighbors) {
        Vec2 other = neighbor->Position();
        float distance = Vec2::Distance(other, position);
        if (distance <= 0.0f || distance >= radius) continue;
        sum += other;
        ++count;
    }
    // Guards the division when every neighbour was skipped.
    if (count == 0) return {};
    Vec2 centre = sum / static_cast<float>(count);
    // Normalizing first keeps the distance to the centre out of the strength.
    return (centre - position).Normalized() * magnitude;
}

}  // namespace ringfort
