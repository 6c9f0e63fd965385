#pragma once

#include "game/systems/battle/flocking/FlockBehavior.h"
#include "game/systems/battle/flocking/WanderData.h"

#include <cstdint>
#include <unordered_map>

namespace ringfort {

/// The flock's fallback when its steering is weak: each agent heads along a direction of its own
/// that changes every few seconds, turning homewards once it strays past maxWanderRadius.
class WanderingBehavior : public FlockBehavior {
public:
    /// Mean seconds between direction changes.
    float directionChangeInterval = 2.0f;
    /// Length of the returned vector.
    float wanderStrength = 0.5f;
    /// Distance from the arena centre beyond which the wander turns homewards.
    float maxWanderRadius = 4.0f;
    /// Relative spread of the interval: factors in [1 - variance, 1 + variance].
    float intervalVariance = 0.5f;
    /// Radius of the per-frame wobble added to the direction.
    float jitterAmount = 0.05f;
    /// Each agent's state by instance id; entries are never removed.
    std::unordered_map<std::uint64_t, WanderData> agentWanderData;

    /// The wander vector, advancing the agent's direction timer by one frame of real time.
    Vec2 CalculateMove(FlockAgent& agent, const std::vector<Node*>& context, FlockController& flockController) override;

private:
    WanderData& DataFor(const FlockAgent& agent);
    void ChooseNewDirection(WanderData& data) const;
    Vec2 TurnHomewards(Vec2 wander, Vec2 position) const;
};

}  // namespace ringfort
