#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ringfort {

/// One step rule of the enemy growth: from wave SW on, M percent more every S waves.
struct DifficultyMilestoneDTO {
    /// First wave the milestone applies to.
    int SW = 0;
    /// Waves per step (0: no steps).
    int S = 0;
    /// Percent added per step.
    float M = 0.0f;
};

/// A remote-configured enemy growth curve: milestones in array order, the last matching one wins.
struct WaveDifficultyDTO {
    /// The milestones.
    std::vector<DifficultyMilestoneDTO> WaveDifficulty;

    /// Reads the remote JSON form {"WaveDifficulty": [{"SW": .., "S": .., "M": ..}, ...]};
    /// nullopt when the text is not that form, when SW or S is negative, M is not above -100,
    /// or there are more than a hundred milestones.
    static std::optional<WaveDifficultyDTO> FromJson(std::string_view text);
};

}  // namespace ringfort
