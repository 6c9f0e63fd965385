#pragma once

#include "game/rules/records/WaveDifficultyDTO.h"

#include <optional>

namespace ringfort {

/// The remote-tuned enemy growth the economy reads at every call; the defaults are the values in
/// force until the remote tuning arrives.
struct EnemyTuning {
    /// Health factor per wave.
    float EnemyHealthGrowth = 1.13f;
    /// Damage factor per wave.
    float EnemyDamageGrowth = 1.07f;
    /// Health milestones, absent when not configured.
    std::optional<WaveDifficultyDTO> EnemyHealthDifficulty;
    /// Damage milestones, absent when not configured.
    std::optional<WaveDifficultyDTO> EnemyDamageDifficulty;
};

}  // namespace ringfort
