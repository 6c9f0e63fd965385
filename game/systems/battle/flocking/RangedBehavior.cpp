/*
 * Sums one push per threat, where the threats come from a search around the arena centre rather
 * than around the unit. The passed context, the filter and flockController play no part. A unit
 * without a Character or a spawner gets a zero move.
 */
#include "game/systems/battle/flocking/RangedBehavior.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/SpawnController.h"

namespace ringfort {

namespace {
// Below this an enemy counts as standing on the unit.
constexpr float MIN_THREAT_DISTANCE = 0.0001f;
// How far a threat on top of the unit is assumed to be, in a random direction.
constexpr float OVERLAP_PUSH_DISTANCE = 0.1f;
}  // namespace

Vec2 RangedBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                   FlockController& flockController) {
    auto* character = agent.GetNode().GetComponent<Character>();
    if (!character || !character->Spawner()) return {};
    // An AttackDistance of 4 gives a search radius of 5.5 around the origin.
    character->Spawner()->GetAllCharactersInRadius(Vec2{}, character->AttackDistance + THREAT_MARGIN, _threats);
    if (_threats.empty()) return {};
    Vec2 position = agent.GetNode().Position();
    Vec2 move;
    for (Character* threat : _threats) move += RetreatFrom(threat->GetNode().Position(), position);
    if (addJitter) move += Random::OnUnitCircle() * jitterAmount;
    return move;
}

Vec2 RangedBehavior::RetreatFrom(Vec2 threat, Vec2 position) const {
    Vec2 toThreat = threat - position;
    float distance = toThreat.Magnitude();
    // A vector this short gives no usable direction, so a random one takes its place.
    if (distance < MIN_THREAT_DISTANCE) {
        toThreat = Random::OnUnitCircle() * OVERLAP_PUSH_DISTANCE;
        distance = toThreat.Magnitude();
    }
    float strength = retreatStrength;
    // With a retreatStrength of 3, a threat at distance 0.5 pushes with 6 and one at distance 2
    // with 1.5.
    if (useDistanceWeightingOnRetreat && distance > MIN_THREAT_DISTANCE) strength /= distance;
    return -(toThreat.Normalized() * strength);
}

}  // namespace ringfort
