/*
 * Moves a player unit by writing its node's position and rotation directly. The flock supplies the
 * velocity, and the economy controller's GameSpeed scales the step. Both the collider and that
 * controller are looked up at several points, whichever comes first.
 */
#include "game/systems/battle/FlockAgent.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/UnitData.h"

#include <cmath>

namespace ringfort {

// The counter is raised before use, so the first agent on a thread gets 1.
FlockAgent::FlockAgent() : _instanceId(++_nextInstanceId) {}

void FlockAgent::Awake() { TakeEconomyController(); }

void FlockAgent::Start() { TakeCollider(); }

void FlockAgent::Initialize(FlockController& flockController, const ringfort::UnitData& unitData) {
    agentFlockController = &flockController;
    MoveSpeed = unitData.MoveSpeed;
    GetNode().SetLayer(NEIGHBOR_LAYER);
    // Pooled units may have been built before the run driver existed.
    TakeEconomyController();
    // A unit can be moved in the frame it is fielded, before its first run.
    TakeCollider();
}

void FlockAgent::Move(Vec2 velocity) {
    // A zero velocity has no direction, so the old rotation stays. For (0, 2) the angle is 90° -
    // 90° = 0°, up axis along the move.
    if (velocity.SqrMagnitude() > 0.0f)
        GetNode().SetRotation(std::atan2(velocity.y, velocity.x) * Mathf::RAD_TO_DEG - 90.0f);
    GetNode().SetPosition(GetNode().Position() + velocity * (Time::DeltaTime() * GameSpeed()));
}

float FlockAgent::GameSpeed() const { return _economyController ? _economyController->GameSpeed : 1.0f; }

void FlockAgent::TakeEconomyController() {
    // Fills an empty pointer only, so a controller given through SetEconomyController is kept.
    if (!_economyController && GameController::Instance)
        _economyController = GameController::Instance->EconomyController;
}

void FlockAgent::TakeCollider() {
    if (!agentCollider) agentCollider = GetNode().GetComponent<Collider2D>();
}

}  // namespace ringfort
