#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

class EconomyController;

namespace ringfort {

class GameController;
class LevelController;
class RunController;

/// Owns who is on the battlefield: the base, the player's units and the enemies the wave clock
/// releases at the rim, and ends the run when the base dies.
class SpawnController : public Component {
public:
    /// Raised when the base has died and the run is over.
    static inline Hook<> RunCompleted;
    /// Raised when the player ended the run from the battle settings.
    static inline Hook<> OnEndRoundButtonClicked;

    /// Radius of the circle on which enemies appear.
    float EnemySpawnDistance = 5.0f;

    /// Takes the level, economy and run controllers from the run driver.
    void Init(GameController& gameController);

    /// Releases one regular enemy of the given wave.
    void SpawnEnemy(int wave);
    /// Releases the boss (the wave does not matter).
    void SpawnBoss(int wave);

    /// Regular enemies and bosses released in this run.
    int EnemiesReleased() const { return _enemiesReleased; }
    int BossesReleased() const { return _bossesReleased; }

private:
    GameController* _gameController = nullptr;
    LevelController* _levelController = nullptr;
    ::EconomyController* _economyController = nullptr;
    RunController* _runController = nullptr;
    int _enemiesReleased = 0;
    int _bossesReleased = 0;
};

}  // namespace ringfort
