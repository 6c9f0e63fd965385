#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/rules/battle/GameState.h"

#include <functional>
#include <string>

namespace ringfort {

class FunctionsController;
class LevelController;
class RunController;
class UserController;

/// Scores a tournament attempt: a battle entered from the tournament screens raises the profile's
/// tournament wave as waves are reached, reports it to the backend at every wave's end and when
/// the run ends (so a closed or killed game loses nothing), and keeps the best wave of the
/// tournament. Ordinary runs are left alone.
class TournamentAttemptController : public Component {
public:
    /// The tournament the next battle is an attempt of, set by the screens that start one and
    /// taken by the next new run; a resumed run keeps the attempt it was.
    static inline thread_local std::string PendingTournamentId;

    /// Uses these instead of the scene's and the registry's controllers (tests).
    void SetSources(RunController* run, LevelController* level, UserController* users, FunctionsController* functions);
    /// Unix seconds now (default: the device's UTC clock).
    void SetClock(std::function<int()> clock) { _clock = std::move(clock); }

    /// True while this run is an attempt of the player's joined, still running tournament.
    bool IsTournamentAttempt() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void TakeSources();
    void OnStateChanged(GameState state);
    void TakePendingAttempt();
    void RecordWave(bool report);
    void OnRunEnded();
    int Now() const;

    RunController* _runController = nullptr;
    LevelController* _levelController = nullptr;
    UserController* _userController = nullptr;
    FunctionsController* _functions = nullptr;
    std::function<int()> _clock;
    bool _ended = false;
    Subscription _stateChanged;
    Subscription _waveStarted;
    Subscription _waveCompleted;
};

}  // namespace ringfort
