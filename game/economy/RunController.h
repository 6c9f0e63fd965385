#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "game/battle/GameState.h"
#include "game/economy/RunModel.h"

#include <memory>

class EconomyController;

namespace ringfort {

class GameController;
class LevelController;
class UserController;
class CreativeController;

/// The run's own economy: its cash, the crowns earned in it and its upgrade levels, recorded in
/// a run record attached to the profile so that an interrupted run can be resumed.
class RunController : public Component {
public:
    /// Cash every new run starts with, before research.
    static constexpr double START_CASH = 80.0;
    /// Seconds of engine time between two attaches of the record to the profile.
    static constexpr double RECORD_INTERVAL = 10.0;
    /// Cash the developer key P adds.
    static constexpr double DEVELOPER_CASH = 1e12;

    /// Set by the menu before the battle opens: true to resume the saved run.
    static inline bool IsRunNeedsToLoad = false;
    /// Raised by SetCash.
    static inline Hook<> CashChanged;

    /// The run's level of each upgrade by name (shared with the run record).
    std::shared_ptr<RunModel::LevelTable> RunWorkshopUpgradeDataLevels = std::make_shared<RunModel::LevelTable>();
    BigNumber Cash = 0;
    BigNumber EarnedCrown = 0;

    /// Takes the game, economy and level controllers from the run driver.
    void Init(GameController& gameController);
    /// Stores the cash, raises CashChanged and mirrors it into the record.
    void SetCash(const BigNumber& cash);
    /// The record of this run.
    RunModel& GetRunModel() { return *_runModel; }
    const std::shared_ptr<RunModel>& RunModelPtr() const { return _runModel; }

    void Awake() override;
    void Update() override;

private:
    void OnStateChanged(GameState state);
    void StartRun();
    void AttachRecord();

    std::shared_ptr<RunModel> _runModel = std::make_shared<RunModel>();
    double _lastRecordTime = -1.0;
    GameController* _gameController = nullptr;
    ::EconomyController* _economyController = nullptr;
    LevelController* _levelController = nullptr;
    UserController* _userController = nullptr;
    CreativeController* _creativeController = nullptr;
    Subscription _stateChanged;
};

}  // namespace ringfort
