/*
 * Holds the game speed and announces changes.
 */
#include "game/economy/EconomyController.h"

void EconomyController::Init(GameController& gameController)
{
    _gameController = &gameController;
}

void EconomyController::SetGameSpeed(float speed)
{
    // Stored before the raise, so listeners reading GameSpeed get the new value.
    GameSpeed = speed;
    if (GameSpeedChanged.HasListeners())
        GameSpeedChanged.Raise(speed);
}
