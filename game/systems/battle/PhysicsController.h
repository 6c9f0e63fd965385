#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/battle/GameState.h"

namespace ringfort {

class PhysicsWorld;

/// The only thing that steps the battle's 2D physics: fixed steps of simulation time owed at
/// the game speed, none while paused.
class PhysicsController : public Component {
public:
    /// The world it steps (the battle scene's); found in the scene when not set.
    PhysicsWorld* World = nullptr;

    void Awake() override;
    void Update() override;

    float GameSpeed() const { return _gameSpeed; }
    float OwedTime() const { return _timer; }
    bool IsPaused() const { return _isPaused; }
    /// Fixed steps taken since the scene started.
    long long StepCount() const { return _steps; }

private:
    float _gameSpeed = 1.0f;
    float _timer = 0.0f;
    bool _isPaused = false;
    long long _steps = 0;
    Subscription _speedChanged;
    Subscription _stateChanged;
};

}  // namespace ringfort
