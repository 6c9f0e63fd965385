/*
 * Keeps a direction and a countdown for each agent, so one behaviour object can serve a whole
 * flock. A call finds or creates the agent's state, runs the timer down, adds a fresh wobble to
 * the stored direction and finally bends the result towards the origin if the agent has strayed.
 */
#include "game/systems/battle/flocking/WanderingBehavior.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/systems/battle/FlockAgent.h"

#include <algorithm>

namespace ringfort {

Vec2 WanderingBehavior::CalculateMove(FlockAgent& agent, const std::vector<Node*>& context,
                                      FlockController& flockController) {
    WanderData& data = DataFor(agent);
    // Real frame time on purpose: the wander rhythm does not follow the game speed.
    data.timeUntilDirectionChange -= Time::DeltaTime();
    if (data.timeUntilDirectionChange <= 0.0f) ChooseNewDirection(data);
    Vec2 wander = (data.currentDirection + Random::InsideUnitCircle() * jitterAmount).Normalized() * wanderStrength;
    return TurnHomewards(wander, agent.GetNode().Position());
}

// A new agent gets its direction and timer at once, so the caller never sees an empty entry. The
// returned reference stays valid when the map grows, as unordered_map does not move its elements.
WanderData& WanderingBehavior::DataFor(const FlockAgent& agent) {
    auto found = agentWanderData.find(agent.InstanceId());
    if (found != agentWanderData.end()) return found->second;
    WanderData& data = agentWanderData[agent.InstanceId()];
    ChooseNewDirection(data);
    return data;
}

// With the defaults the factor lies between 0.5 and 1.5, so a direction lasts 1 to 3 seconds. The
// spread keeps agents from turning in step.
void WanderingBehavior::ChooseNewDirection(WanderData& data) const {
    data.currentDirection = Random::OnUnitCircle();
    data.timeUntilDirectionChange =
        directionChangeInterval * Random::Range(1.0f - intervalVariance, 1.0f + intervalVariance);
}

Vec2 WanderingBehavior::TurnHomewards(Vec2 wander, Vec2 position) const {
    float distance = position.Magnitude();
    if (distance <= maxWanderRadius) return wander;
    // The blend runs over half a radius past the limit; a zero radius turns home at once.
    float span = 0.5f * maxWanderRadius;
    // With maxWanderRadius 4 the span is 2: at distance 5 t is 0.5, and from 6 outwards the agent
    // heads straight home.
    float t = span > 0.0f ? std::clamp((distance - maxWanderRadius) / span, 0.0f, 1.0f) : 1.0f;
    Vec2 home = (-position).Normalized() * wanderStrength;
    return wander + (home - wander) * t;
}

}  // namespace ringfort
