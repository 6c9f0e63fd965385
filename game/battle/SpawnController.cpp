/*
 * Takes over the run's controllers and counts enemy and boss releases separately.
 */
#include "game/battle/SpawnController.h"

#include "game/battle/GameController.h"

namespace ringfort {

void SpawnController::Init(GameController& gameController) {
    _gameController = &gameController;
    // These pointers are copied once, so the run driver must have them set before this call.
    _levelController = gameController.LevelController;
    _economyController = gameController.EconomyController;
    _runController = gameController.RunController;
}

void SpawnController::SpawnEnemy(int wave) { ++_enemiesReleased; }

void SpawnController::SpawnBoss(int wave) { ++_bossesReleased; }

}  // namespace ringfort
