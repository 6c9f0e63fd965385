/*
 * Turns frame time, scaled by the game speed, into whole fixed steps of the physics world. A
 * higher speed gives more steps, not longer ones.
 */
#include "game/systems/battle/PhysicsController.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"

namespace ringfort {

void PhysicsController::Awake() {
    _speedChanged = EconomyController::GameSpeedChanged.Subscribe([this](float speed) { _gameSpeed = speed; });
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) {
        if (state == GameState::Paused) _isPaused = true;
        if (state == GameState::Playing) _isPaused = false;
    });
}

void PhysicsController::Update() {
    // Returning before the timer grows means no steps are owed for paused time.
    if (_isPaused) return;
    if (!World) World = PhysicsWorld::Current();
    _timer += Time::DeltaTime() * _gameSpeed;
    const float step = Time::FixedDeltaTime();
    // With a step of 0.02 and 0.05 owed, two steps run and 0.01 waits.
    while (_timer >= step) {
        _timer -= step;
        ++_steps;
        if (World) World->Step(step);
    }
}

}  // namespace ringfort
