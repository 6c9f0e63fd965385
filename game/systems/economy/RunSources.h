#pragma once

#include "game/rules/profile/RunModel.h"

namespace ringfort {

/// What the economy reads from the run being played: the wave and the run's upgrade levels.
/// The battle's controller implements it, so the economy never includes the battle.
class RunSources {
public:
    virtual ~RunSources() = default;
    /// The wave being played; 1 while there is no wave clock.
    virtual int CurrentWave() const = 0;
    /// The run's upgrade levels by upgrade name, or null while there is no run table.
    virtual const RunModel::LevelTable* RunLevels() const = 0;
};

}  // namespace ringfort
