#pragma once

namespace ringfort {
struct UnitData;

class FlockController;

/// The run's bookkeeping of one player unit type.
struct SpawnerData {
    /// How many units of this type the run fields.
    int MaxCount = 0;
    /// How many are fielded now.
    int CurrentCount = 0;
    /// The type's record.
    const ringfort::UnitData* UnitData = nullptr;
    /// The flock that moves every unit of this type; none when flocking is not available.
    ringfort::FlockController* FlockController = nullptr;
};

}  // namespace ringfort
