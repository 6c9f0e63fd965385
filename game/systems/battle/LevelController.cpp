/*
 * Runs the wave clock of a battle from the game's state changes. Loading sets the wave number,
 * Playing starts or resumes the clock, and Update then advances either the spawning phase or the
 * cooldown. The end of one phase switches on the other, and the end of a cooldown raises the wave
 * number. Init supplies the spawner, run and economy; without them spawning is skipped and the
 * speed is 1.
 */
#include "game/systems/battle/LevelController.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/creative/CreativeController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

void LevelController::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        _byteBrewController = registry->ByteBrewController;
        _creativeController = registry->CreativeController;
        _userController = registry->UserController;
    }
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
}

void LevelController::Init(GameController& gameController) {
    _gameController = &gameController;
    _spawnController = gameController.SpawnController;
    _runController = gameController.RunController;
    _economyController = gameController.EconomyController;
}

void LevelController::OnStateChanged(GameState state) {
    switch (state) {
        case GameState::LevelDataLoaded:
            LoadLevelData();
            break;
        case GameState::Playing:
            _isRunning = true;
            // Coming back from a pause keeps the wave, its time and its spawn progress; otherwise
            // Playing begins the current wave from zero.
            if (!_isPaused) StartWave();
            _isPaused = false;
            break;
        case GameState::Paused:
            _isRunning = false;
            _isPaused = true;
            break;
        case GameState::EndGame:
            _isRunning = false;
            break;
        default:
            break;
    }
}

void LevelController::LoadLevelData() {
    if (_runController) _currentWave = _runController->GetRunModel().Level;
    // Applied last, so an enabled creative start wave overrides the run's saved level.
    if (_creativeController && _creativeController->IsStartWaveEnabled()) _currentWave = _creativeController->StartWave;
}

float LevelController::GameSpeed() const { return _economyController ? _economyController->GameSpeed : 1.0f; }

void LevelController::Update() {
    if (!_isRunning) return;
    if (Input::DeveloperKeysActive() && Input::GetKeyDown(Key::W)) _currentWave += 20;
    // Scaling the frame time once here makes waves, spawning and cooldowns speed up together.
    double gameDelta = static_cast<double>(Time::DeltaTime()) * GameSpeed();
    if (_isWaveActive)
        UpdateWave(gameDelta);
    else if (_isCooldownActive)
        UpdateCooldown(gameDelta);
}

void LevelController::StartWave() {
    _isCooldownActive = false;
    _currentWaveTime = 0.0;
    _hasBossSpawned = false;
    _isWaveActive = true;
    _spawnAccumulator = 0.0;
    _enemiesReleasedInWave = 0;
    ReportLevel(LEVEL_STATUS_STARTED);
    WaveStarted.Raise();
}

void LevelController::UpdateWave(double gameDelta) {
    _currentWaveTime += gameDelta;
    if (_currentWaveTime >= WAVE_DURATION) {
        CompleteWave();  // the frame that reaches the end releases nothing
        return;
    }
    HandleEnemySpawning(gameDelta);
}

void LevelController::HandleEnemySpawning(double gameDelta) {
    // Waves 10, 20, 30 and so on get a boss ahead of their regular enemies. The flag limits this
    // to one attempt per wave, even with no spawner.
    if (_currentWave % BOSS_WAVE_INTERVAL == 0 && !_hasBossSpawned) {
        if (_spawnController) _spawnController->SpawnBoss(_currentWave);
        _hasBossSpawned = true;
    }
    // Read anew each frame, so a changed creative count alters the rate in mid-wave. Wave 1 gives
    // 14 enemies over 26 seconds, or one about every 1.86 game seconds.
    int count = GetEnemyCount(_currentWave);
    // Frame time x rate x speed: gameDelta already carries the speed.
    double step = gameDelta * (static_cast<double>(count) / WAVE_DURATION);
    _spawnAccumulator += step;
    // A long or sped-up frame can owe several enemies; the fraction left over carries into the
    // next frame.
    while (_spawnAccumulator >= 1.0) {
        if (_spawnController) _spawnController->SpawnEnemy(_currentWave);
        ++_enemiesReleasedInWave;
        _spawnAccumulator -= 1.0;
    }
}

void LevelController::CompleteWave() {
    _isWaveActive = false;
    _isCooldownActive = true;
    _currentCooldownTime = 0.0;
    // The wave number rises only after the cooldown, so the report and the listeners still see the
    // wave just finished.
    ReportLevel(LEVEL_STATUS_COMPLETED);
    WaveCompleted.Raise();
}

void LevelController::UpdateCooldown(double gameDelta) {
    _currentCooldownTime += gameDelta;
    if (_currentCooldownTime >= WAVE_COOLDOWN) {
        // Raised before StartWave, whose report reads the new number.
        _currentWave += 1;
        StartWave();
    }
}

void LevelController::ReportLevel(int status) {
    if (!_byteBrewController || !_userController || !_userController->GetUser()) return;
    _byteBrewController->SendLevelEvent(_currentWave, status, _userController->GetUser()->Crown);
}

// Waves below 1 count as wave 1. The count grows slowly with the wave, gets 30% more on every 50th
// wave below 300, and climbs by a further 0.5% per wave above 300, up to 100. Wave 50 gives 36.6 x
// 1.3 = 47.6, floored to 47; wave 400 gives 59.1 x 1.5 = 88.6, floored to 88.
int LevelController::GetEnemyCount(int wave) const {
    float w = static_cast<float>(std::max(wave, 1));
    float a = 14.9f * std::pow(w, 0.23f);
    int whole = static_cast<int>(w);
    if (whole < 300 && whole % 50 == 0)
        a *= 1.3f;
    else if (whole > 300)
        a *= 1.0f + 0.005f * (w - 300.0f);
    // An enabled creative count replaces the curve and is not held to the cap of 100.
    if (_creativeController && _creativeController->IsEnemyCountEnabled()) return _creativeController->EnemyCount;
    return static_cast<int>(std::floor(std::min(a, 100.0f)));
}

}  // namespace ringfort
