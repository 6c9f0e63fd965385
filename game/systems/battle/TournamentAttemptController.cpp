/*
 * Marks a battle run with the tournament it was started for and raises the user's tournament waves
 * from it. The state hook stamps the pending id on the run record at LevelDataLoaded and closes
 * the scoring at EndGame; the wave hooks record in between. Both recording paths go through
 * IsTournamentAttempt, and _ended blocks them from the final result until the next level load.
 */
#include "game/systems/battle/TournamentAttemptController.h"

#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/online/FunctionsController.h"
#include "game/rules/online/TournamentRules.h"
#include "game/rules/online/Util.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"

#include <algorithm>
#include <utility>

namespace ringfort {

void TournamentAttemptController::SetSources(RunController* run, LevelController* level, UserController* users,
                                             FunctionsController* functions) {
    _runController = run;
    _levelController = level;
    _userController = users;
    _functions = functions;
}

void TournamentAttemptController::Awake() {
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _waveStarted = LevelController::WaveStarted.Subscribe([this] { RecordWave(false); });
    _waveCompleted = LevelController::WaveCompleted.Subscribe([this] { RecordWave(true); });
}

void TournamentAttemptController::OnDestroy() {
    // The hooks are static and the handlers capture this, so a subscription left behind would call
    // into a destroyed component.
    _stateChanged.Reset();
    _waveStarted.Reset();
    _waveCompleted.Reset();
}

// Fills only pointers that are still null, so those given to SetSources win. The handlers call it
// before use, which picks up controllers that appeared after Awake.
void TournamentAttemptController::TakeSources() {
    if (GameController* game = GameController::Instance) {
        if (!_runController) _runController = game->RunController;
        if (!_levelController) _levelController = game->LevelController;
    }
    if (auto* registry = ControllerManager::Instance) {
        if (!_userController) _userController = registry->UserController;
        if (!_functions) _functions = registry->FunctionsController;
    }
}

int TournamentAttemptController::Now() const { return _clock ? _clock() : Util::GetUTCNow(); }

void TournamentAttemptController::OnStateChanged(GameState state) {
    // The run's record exists once Loading has passed; the run ends in EndGame.
    if (state == GameState::LevelDataLoaded) TakePendingAttempt();
    if (state == GameState::EndGame) OnRunEnded();
}

void TournamentAttemptController::TakePendingAttempt() {
    TakeSources();
    _ended = false;
    // Emptied before the early return, so one id marks at most one run. With nothing pending, the
    // record keeps the id it already has.
    std::string pending = std::exchange(PendingTournamentId, std::string());
    if (!_runController || pending.empty()) return;
    _runController->GetRunModel().TournamentId = pending;
}

bool TournamentAttemptController::IsTournamentAttempt() const {
    const User* user = _userController ? _userController->GetUser() : nullptr;
    // Without the empty test, an ordinary run and a user in no tournament would match on two empty
    // ids.
    if (!user || !_runController || user->TournamentId.empty()) return false;
    const auto& run = _runController->RunModelPtr();
    return run && run->TournamentId == user->TournamentId &&
           TournamentRules::IsTournamentActive(user->TournamentFinishTime, Now());
}

void TournamentAttemptController::RecordWave(bool report) {
    TakeSources();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (_ended || !user || !_levelController || !IsTournamentAttempt()) return;
    // Never lowers the score: with 12 stored, reaching wave 9 leaves 12.
    user->TournamentWave = std::max(user->TournamentWave, _levelController->CurrentWave());
    if (report && _functions) _functions->SendTournamentPoint(user->TournamentWave);
}

void TournamentAttemptController::OnRunEnded() {
    TakeSources();
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (_ended || !user || !_levelController || !IsTournamentAttempt()) return;
    // A repeated EndGame or a late wave hook now does nothing.
    _ended = true;
    user->TournamentWave = std::max(user->TournamentWave, _levelController->CurrentWave());
    user->HighestTournamentWave = std::max(user->HighestTournamentWave, user->TournamentWave);
    if (_functions) _functions->SendTournamentPoint(user->TournamentWave);
    // Comes last so that the save includes both raised waves.
    if (_userController) _userController->SaveUser();
}

}  // namespace ringfort
