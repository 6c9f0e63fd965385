/*
 * Reads the target from the unit's Character and pulls straight towards it, ignoring the
 * neighbours in context. A node without a Character gets a zero move.
 */
#include "game/systems/battle/flocking/TargetFollowBehavior.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/FlockAgent.h"

namespace ringfort {

Vec2 TargetFollowBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                         FlockController& flockController) {
    auto* character = agent.GetNode().GetComponent<Character>();
    if (!character || !character->TargetCharacter || character->IsCooldownActive) return {};
    Vec2 toTarget = character->TargetCharacter->GetNode().Position() - agent.GetNode().Position();
    // Normalising first makes the pull as strong far away as close by; the jitter comes on top and
    // can change the length.
    Vec2 move = toTarget.Normalized() * chaseStrength;
    if (addChaseJitter) move += Random::OnUnitCircle() * chaseJitterAmount;
    return move;
}

}  // namespace ringfort
