/*
 * Runs the battle scene's life cycle: Awake publishes the instance and subscribes to the spawn
 * controller's hooks, Start initialises the controllers and then raises the opening states. Every
 * state change goes through ChangeState, which other battle code follows through StateChanged. A
 * run ends either by completion, with a delayed popup, or by the end-round button, with an
 * immediate one.
 */
#include "game/systems/battle/GameController.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "game/systems/battle/CameraController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/registry/PopupRequests.h"

namespace ringfort {

void GameController::Awake() {
    Instance = this;
    _runCompleted = SpawnController::RunCompleted.Subscribe([this] { OnRunCompleted(); });
    _endRoundClicked = SpawnController::OnEndRoundButtonClicked.Subscribe([this] { OnEndRoundButtonClicked(); });
    if (auto* registry = ControllerManager::Instance) {
        _popupController = registry->PopupRequests;
        _userController = registry->UserController;
        _byteBrewController = registry->ByteBrewController;
    }
}

void GameController::OnDestroy() {
    // Clears the pointer only if it is still this object, so a controller that has already taken
    // over stays registered.
    if (Instance == this) Instance = nullptr;
}

void GameController::Start() {
    // The controllers are initialised before the first state is raised, so a listener to these
    // states finds their Init done. All four changes happen within this one call, ending in
    // Playing.
    InitControllers();
    ChangeState(GameState::Loading);
    ChangeState(GameState::Loaded);
    ChangeState(GameState::LevelDataLoaded);
    ChangeState(GameState::Playing);
}

void GameController::InitControllers() {
    // Each controller is optional; those present are started in this fixed order, the run driver
    // first.
    if (RunController) RunController->Init(*this);
    if (EconomyController) EconomyController->Init(*this);
    if (CameraController) CameraController->Init(*this);
    if (GameplayUI) GameplayUI->Init(*this);
    if (SpawnController) SpawnController->Init(*this);
    if (LevelController) LevelController->Init(*this);
}

int GameController::CurrentWave() const { return LevelController ? LevelController->CurrentWave() : 1; }

const RunModel::LevelTable* GameController::RunLevels() const {
    if (RunController && RunController->RunWorkshopUpgradeDataLevels)
        return RunController->RunWorkshopUpgradeDataLevels.get();
    return nullptr;
}

void GameController::ChangeState(GameState state) {
    // Stored before raising, so a listener that reads CurrentState() sees the new state. Setting
    // the same state again raises the hook again.
    _currentState = state;
    if (StateChanged.HasListeners()) StateChanged.Raise(state);
}

void GameController::PauseGame(bool isPaused) { ChangeState(isPaused ? GameState::Paused : GameState::Playing); }

void GameController::Update() {
    // R on a hardware keyboard leaves the battle for the menu scene, whatever the state.
    if (Input::HasHardwareKeyboard() && Input::GetKeyDown(Key::R) && ControllerManager::Instance)
        ControllerManager::Instance->SceneLoadingController->OpenScene("MenuScene", SceneTransition::Black);
}

void GameController::OnRunCompleted() {
    // The state changes at once; only the popup waits.
    ChangeState(GameState::EndGame);
    Scheduler::Main().After(
        END_GAME_POPUP_DELAY,
        [this] {
            if (_popupController) _popupController->ShowEndGamePopup();
        },
        &GetNode());
}

void GameController::OnEndRoundButtonClicked() {
    // Set before the state change, so listeners to EndGame can already read why the run ended.
    if (RunController) RunController->End = RunEnd::EndRun;
    ChangeState(GameState::EndGame);
    if (_popupController) _popupController->ShowEndGamePopup();
}

}  // namespace ringfort
