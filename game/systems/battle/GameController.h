#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/battle/GameState.h"
#include "game/systems/battle/BattleHud.h"
#include "game/systems/economy/RunSources.h"

namespace ringfort {
class EconomyController;

class SpawnController;
class LevelController;
class CameraController;
class RunController;
class PopupRequests;
class UserController;
class ByteBrewController;

/// The root of the battle scene: wires the battle controllers together, walks the run through
/// its states, pauses and resumes it, and ends it.
class GameController : public Component, public RunSources {
public:
    /// The battle scene's controller, set when it is created.
    static inline thread_local GameController* Instance = nullptr;
    /// Raised on every state change, after the state is stored.
    static inline thread_local Hook<GameState> StateChanged;
    /// Real seconds between the base's death and the end-of-run popup.
    static constexpr double END_GAME_POPUP_DELAY = 2.5;

    // Scene references, set by the scene's builder.
    class SpawnController* SpawnController = nullptr;
    class LevelController* LevelController = nullptr;
    ringfort::EconomyController* EconomyController = nullptr;
    class CameraController* CameraController = nullptr;
    class RunController* RunController = nullptr;
    /// The battle screen (a GameplayUI), started with the controllers above.
    BattleHud* GameplayUI = nullptr;

    GameState CurrentState() const { return _currentState; }
    /// The wave clock's wave, or 1 without one.
    int CurrentWave() const override;
    /// The run driver's upgrade level table, or null without one.
    const RunModel::LevelTable* RunLevels() const override;
    bool IsPlaying() const { return _currentState == GameState::Playing; }

    /// Paused when true, playing when false.
    void PauseGame(bool isPaused);
    /// Stores the state and raises StateChanged.
    void ChangeState(GameState state);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitControllers();
    void OnRunCompleted();
    void OnEndRoundButtonClicked();

    GameState _currentState = GameState::Loading;
    PopupRequests* _popupController = nullptr;
    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    Subscription _runCompleted;
    Subscription _endRoundClicked;
};

}  // namespace ringfort
