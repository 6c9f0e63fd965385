#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"

namespace ringfort {

class GameController;
class GameResources;
class UserController;

/// Keeps the profile's record of recent battle income: while the battle plays, every frame adds
/// its seconds on the battle clock (frame time times the game speed) and the crowns the run
/// earned in it. The crowns paid for time away are a share of that rate.
class BattleIncomeRecorder : public Component {
public:
    /// The battle, profile and rule to use (unset ones: the running battle's and the registry's).
    void SetSources(GameController* game, UserController* users, const GameResources* resources);

    void Start() override;
    void Update() override;

    /// Adds one frame of battle: seconds on the battle clock, and the run's crowns earned so far.
    void Record(double battleSeconds, const BigNumber& runCrowns);

private:
    GameController* _gameController = nullptr;
    UserController* _userController = nullptr;
    const GameResources* _gameResources = nullptr;
    // The run's earned crowns at the last frame recorded; none before the first.
    bool _hasLastCrowns = false;
    BigNumber _lastCrowns = 0;
};

}  // namespace ringfort
