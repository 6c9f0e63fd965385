/*
 * Checks that an economy connected through Init, rather than by the single setters, looks up the
 * run controller's level table at each query and so follows a table swapped in later.
 */
#include "EconomyFixture.h"

#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/RunController.h"

using namespace ringfort;

namespace {

class EconomyWiringTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Both controllers are linked into the battle before Init receives it.
        _battle.RunController = &_run;
        _battle.LevelController = &_level;
        _wired.SetGameResources(&_resources);
        _wired.SetUser(&_user);
        _wired.Init(_battle);
    }

    ringfort::GameController _battle;
    ringfort::RunController _run;
    ringfort::LevelController _level;
    EconomyController _wired;
};

TEST_F(EconomyWiringTest, InitReadsTheRunControllersCurrentLevelTable) {
    (*_run.RunWorkshopUpgradeDataLevels)["BaseHealth"] = 2;
    // BaseHealth is 1 + level: 1 + 2 = 3 here, and 1 + 5 = 6 with the saved table.
    EXPECT_EQ(_wired.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 1.0f), BigNumber(3));
    // A resumed run puts the saved table in place after Init; the economy follows it.
    auto saved = std::make_shared<ringfort::RunModel::LevelTable>();
    (*saved)["BaseHealth"] = 5;
    _run.RunWorkshopUpgradeDataLevels = saved;
    EXPECT_EQ(_wired.GetRunWorkshopUpgradeValue(WorkshopUpgrade::BaseHealth, 1.0f), BigNumber(6));
}

}  // namespace
