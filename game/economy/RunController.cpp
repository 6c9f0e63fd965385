/*
 * Keeps a run's cash, crowns and upgrade levels in step with a RunModel that the profile can hold.
 * Entering Loading either resumes the profile's record or makes a new one, and Playing clears the
 * resume flag. Init has to come before Loading, because StartRun takes research cash from the
 * economy controller and hands it the run's levels. Update then attaches the record to the profile
 * at intervals.
 */
#include "game/economy/RunController.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/battle/GameController.h"
#include "game/economy/EconomyController.h"
#include "game/monetisation/CreativeController.h"
#include "game/profile/UserController.h"
#include "game/shell/ControllerManager.h"

namespace ringfort {

void RunController::Awake() {
    if (auto* registry = ControllerManager::Instance) {
        _userController = registry->UserController;
        _creativeController = registry->CreativeController;
    }
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
}

void RunController::Init(GameController& gameController) {
    _gameController = &gameController;
    _economyController = gameController.EconomyController;
    _levelController = gameController.LevelController;
}

void RunController::OnStateChanged(GameState state) {
    if (state == GameState::Loading) StartRun();
    if (state == GameState::Playing) IsRunNeedsToLoad = false;
}

void RunController::StartRun() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    // The permanent levels are copied into a new table, so changes to the run's levels leave the
    // profile's table alone.
    auto levels = std::make_shared<RunModel::LevelTable>();
    if (user) *levels = user->WorkshopUpgradeDataLevels;
    if (IsRunNeedsToLoad && user && user->RunModel) {
        _runModel = user->RunModel;
        // Cash is assigned directly because the resumed record already holds it; what remains is
        // to raise the event.
        Cash = _runModel->Cash;
        EarnedCrown = _runModel->EarnedCrown;
        RunWorkshopUpgradeDataLevels = _runModel->RunWorkshopUpgradeDataLevels;
        CashChanged.Raise();
    } else {
        _runModel = std::make_shared<RunModel>();
        _runModel->RunWorkshopUpgradeDataLevels = levels;
        RunWorkshopUpgradeDataLevels = levels;
        double research = _economyController ? _economyController->GetResearchUpgradeValue(::ResearchType::StartCash, 0.0f) : 0.0;
        SetCash(BigNumber(START_CASH + research));
    }
    // Comes after both branches, so it replaces resumed cash too.
    if (_creativeController && _creativeController->IsStartGoldEnabled()) SetCash(BigNumber(_creativeController->StartGold));
    if (_economyController) _economyController->SetRunLevels(RunWorkshopUpgradeDataLevels.get());
}

void RunController::SetCash(const BigNumber& cash) {
    Cash = cash;
    CashChanged.Raise();
    _runModel->SetCash(cash);
}

void RunController::Update() {
    if (Input::HasHardwareKeyboard() && Input::GetKeyDown(Key::P)) SetCash(Cash + BigNumber(DEVELOPER_CASH));
    double now = Time::RealtimeSinceStartup();
    if (_lastRecordTime < 0.0 || now - _lastRecordTime > RECORD_INTERVAL) {
        AttachRecord();
        _lastRecordTime = now;
    }
}

void RunController::AttachRecord() {
    // The pointer is shared, so later SetCash calls reach the profile's record without another
    // attach.
    if (_userController && _userController->GetUser()) _userController->GetUser()->RunModel = _runModel;
}

}  // namespace ringfort
