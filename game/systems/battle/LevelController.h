#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/battle/GameState.h"

namespace ringfort {
class EconomyController;

class GameController;
class SpawnController;
class RunController;
class ByteBrewController;
class CreativeController;
class UserController;

/// The clock of a run: numbered waves, each a spawning phase of WAVE_DURATION seconds of game
/// time followed by a cooldown of WAVE_COOLDOWN, with a boss every BOSS_WAVE_INTERVAL waves.
class LevelController : public Component {
public:
    static constexpr float WAVE_DURATION = 26.0f;
    static constexpr float WAVE_COOLDOWN = 9.0f;
    static constexpr int BOSS_WAVE_INTERVAL = 10;
    /// The "Level" event's status for a started and a completed wave.
    static constexpr int LEVEL_STATUS_STARTED = 0;
    static constexpr int LEVEL_STATUS_COMPLETED = 1;

    /// Raised when a wave's spawning phase begins.
    static inline thread_local Hook<> WaveStarted;
    /// Raised when a wave's spawning phase ends and its cooldown begins.
    static inline thread_local Hook<> WaveCompleted;

    /// Takes the spawner, run economy and economy controller from the run driver.
    void Init(GameController& gameController);

    int CurrentWave() const { return _currentWave; }
    float CurrentWaveTime() const { return static_cast<float>(_currentWaveTime); }
    float CurrentCooldownTime() const { return static_cast<float>(_currentCooldownTime); }
    bool IsWaveActive() const { return _isWaveActive; }
    bool IsCooldownActive() const { return _isCooldownActive; }
    bool IsRunning() const { return _isRunning; }
    bool HasBossSpawned() const { return _hasBossSpawned; }
    /// Regular enemies released in the current wave so far.
    int EnemiesReleasedInWave() const { return _enemiesReleasedInWave; }

    /// The number of regular enemies a wave releases over its spawning phase.
    int GetEnemyCount(int wave) const;

    void Awake() override;
    void Update() override;

private:
    void OnStateChanged(GameState state);
    void LoadLevelData();
    void StartWave();
    void UpdateWave(double gameDelta);
    void HandleEnemySpawning(double gameDelta);
    void CompleteWave();
    void UpdateCooldown(double gameDelta);
    void ReportLevel(int status);
    float GameSpeed() const;

    int _currentWave = 1;
    // Sums of thousands of frame steps: held in double so that the wave time and the spawn
    // accumulator, summed side by side, agree on when the wave ends.
    double _currentWaveTime = 0.0;
    double _currentCooldownTime = 0.0;
    double _spawnAccumulator = 0.0;
    int _enemiesReleasedInWave = 0;
    bool _hasBossSpawned = false;
    bool _isWaveActive = false;
    bool _isCooldownActive = false;
    bool _isRunning = false;
    bool _isPaused = false;

    GameController* _gameController = nullptr;
    SpawnController* _spawnController = nullptr;
    RunController* _runController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    CreativeController* _creativeController = nullptr;
    UserController* _userController = nullptr;
    Subscription _stateChanged;
};

}  // namespace ringfort
