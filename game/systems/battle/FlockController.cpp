/*
 * Steers a flock one agent at a time: find neighbours, ask Behavior for a vector, fall back to
 * wandering when it is weak, blend it with the last heading, then move the agent. Only directions
 * survive the blend, so MoveSpeed alone sets the pace. The last velocity of each member is kept by
 * InstanceId and feeds the next step's blend. Game state changes switch the per-frame step off and
 * on.
 */
#include "game/systems/battle/FlockController.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/systems/battle/FlockAgent.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/flocking/CompositeBehavior.h"
#include "game/systems/battle/flocking/FlockBehaviorFactory.h"
#include "game/systems/battle/flocking/WanderingBehavior.h"
#include "game/rules/records/CompositeBehaviorData.h"
#include "game/rules/records/FlockControllerData.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>

namespace ringfort {

void FlockController::Awake() {
    // Template data is taken only when Configure has not run yet, so earlier explicit settings are
    // not overwritten.
    if (!_isConfigured && ControllerManager::Instance && ControllerManager::Instance->GameResources)
        Configure(ControllerManager::Instance->GameResources->FlockController);
    // States other than Paused and Playing leave the flag as it was, so the flock keeps moving
    // through EndGame if it was moving before.
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) {
        if (state == GameState::Paused) _isPaused = true;
        if (state == GameState::Playing) _isPaused = false;
    });
}

void FlockController::Update() {
    // The pause is checked here and not in Step(), so a direct call to Step() moves the flock even
    // while paused.
    if (!_isPaused) Step();
}

void FlockController::AddAgent(FlockAgent& agent) {
    // Joining twice would move the agent twice per frame.
    if (std::find(agents.begin(), agents.end(), &agent) != agents.end()) return;
    agents.push_back(&agent);
    // The agent's MoveSpeed must be set before it joins: at 0 the random direction is multiplied
    // away and there is no heading to blend.
    if (!previousMoves.contains(agent.InstanceId()))
        previousMoves[agent.InstanceId()] = Random::OnUnitCircle() * agent.MoveSpeed;
}

void FlockController::RemoveAgent(FlockAgent& agent) {
    std::erase(agents, &agent);
    // InstanceId survives pooled reuse, so without this a unit fielded again would start with its
    // old heading instead of a new random one.
    previousMoves.erase(agent.InstanceId());
}

void FlockController::SetBehavior(const ringfort::CompositeBehaviorData& data) {
    Behavior = FlockBehaviorFactory::CreateComposite(data);
}

void FlockController::SetBehavior(const std::shared_ptr<const ringfort::CompositeBehaviorData>& data) {
    // With Behavior cleared, SteeringFor starts from a zero vector and hands over to the wandering
    // fallback if there is one.
    if (data)
        SetBehavior(*data);
    else
        Behavior = nullptr;
}

void FlockController::Configure(const ringfort::FlockControllerData& data) {
    _isConfigured = true;
    NeighborRadius = data.NeighborRadius;
    MovementSmoothing = data.MovementSmoothing;
    WanderingBehavior =
        data.WanderingBehavior ? FlockBehaviorFactory::CreateWandering(*data.WanderingBehavior) : nullptr;
}

std::optional<Vec2> FlockController::PreviousMove(const FlockAgent& agent) const {
    auto found = previousMoves.find(agent.InstanceId());
    if (found == previousMoves.end()) return std::nullopt;
    return found->second;
}

std::vector<Node*> FlockController::GetNearbyObjects(const FlockAgent& agent) const {
    std::vector<Node*> context;
    CollectNearbyObjects(agent, context);
    return context;
}

void FlockController::CollectNearbyObjects(const FlockAgent& agent, std::vector<Node*>& out) const {
    out.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    world->OverlapCircle(agent.GetNode().Position(), NeighborRadius, FlockAgent::NEIGHBOR_LAYER_MASK, _overlaps);
    for (Collider2D* collider : _overlaps)
        if (collider != agent.AgentCollider()) out.push_back(&collider->GetNode());
}

void FlockController::Step() {
    // A copy: a behaviour may lead to an agent leaving the flock (a death) mid-step.
    _stepMembers.assign(agents.begin(), agents.end());
    for (FlockAgent* agent : _stepMembers) {
        // Compares pointers only, so an agent that left during this step is skipped without being
        // touched.
        if (std::find(agents.begin(), agents.end(), agent) == agents.end()) continue;
        Vec2 heading = SmoothedHeading(SteeringFor(*agent), PreviousMove(*agent).value_or(Vec2{}));
        Vec2 velocity = heading * agent->MoveSpeed;
        // Stored at full speed without frame time, as SmoothedHeading uses just its direction.
        previousMoves[agent->InstanceId()] = velocity;
        agent->Move(velocity);
    }
}

Vec2 FlockController::SteeringFor(FlockAgent& agent) {
    // Both behaviours below read this one neighbour list, so it is filled once per agent.
    CollectNearbyObjects(agent, _context);
    Vec2 move = Behavior ? Behavior->CalculateMove(agent, _context, *this) : Vec2{};
    // The limit is on the squared length: 0.33 means a vector shorter than about 0.57. Without a
    // fallback the weak vector is used as it is.
    if (move.SqrMagnitude() < WANDER_THRESHOLD_SQR && WanderingBehavior)
        move = WanderingBehavior->CalculateMove(agent, _context, *this);
    return move;
}

Vec2 FlockController::SmoothedHeading(Vec2 steering, Vec2 previous) const {
    Vec2 desired = steering.Normalized();
    Vec2 last = previous.Normalized();
    float s = std::clamp(MovementSmoothing, 0.0f, 1.0f);
    // Blends from desired (s = 0) to last (s = 1). With desired (1, 0), last (0, 1) and s = 0.7
    // the sum is (0.3, 0.7), normalised to about (0.39, 0.92).
    return (desired + (last - desired) * s).Normalized();
}

}  // namespace ringfort
