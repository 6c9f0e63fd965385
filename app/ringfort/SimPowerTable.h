#pragma once

#include "app/ringfort/SimOptions.h"
#include "game/rules/profile/User.h"

#include <vector>

namespace ringfort {

class GameResources;

/// How a measured profile spends its power: on everything the workshop and the labs offer, or
/// only on what fights (no utility groups, no economy research).
enum class SimSpendPlan { Everything, Combat };

/// Measures the best wave profiles reach per power level and writes the table the backend
/// judges tournament scores by. For each level, a profile built by each plan plays the option's
/// runs; the level's best wave is the best of them all, or null when a run was stopped before
/// its base fell (the reach there is not known).
class SimPowerTable {
public:
    /// The power levels measured when the options name none.
    static const std::vector<int>& DefaultLevels();

    SimPowerTable(SimOptions options, const GameResources& resources);
    /// Plays every level and plan and writes the table to the option's file; the exit code.
    int Run();
    /// The profile a plan builds with at most `power` points (by the backend's PowerLevel): the
    /// groups a new profile owns, then one level at a time, round robin, with a further group
    /// unlocked after every LEVELS_PER_GROUP levels.
    static User ProfileAt(const GameResources& resources, SimSpendPlan plan, int power);

    static constexpr int LEVELS_PER_GROUP = 20;

private:
    /// Best waves of the plan's runs at the level; empty when the plan cannot spend so much.
    std::vector<int> PlayLevel(SimSpendPlan plan, int power, bool& stopped);

    SimOptions _options;
    const GameResources& _resources;
};

}  // namespace ringfort
