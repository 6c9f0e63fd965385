#pragma once

#include <optional>
#include <string_view>

namespace backend {

/// How far a player has come, read from the stored profile (its JSON record, as the game uploads it).
struct ProfileProgress {
    /// Best wave over every tier, and the tier (1-based) it was reached in; 0 when none yet.
    int BestWave = 0;
    int BestWaveTier = 0;
    /// Highest tier unlocked.
    int HighestTier = 1;

    /// The progress in profile bytes; nullopt when they are not a JSON object.
    static std::optional<ProfileProgress> Read(std::string_view profile);
};

}  // namespace backend
