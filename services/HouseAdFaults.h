#pragma once

#include <optional>
#include <string>

namespace ringfort {

/// Faults the house-ad mediation plays on purpose, so the game's handling of them can be seen
/// and tested: failed loads, a video that cannot be displayed, a video closed before its reward.
struct HouseAdFaults {
    /// Loads that fail before one succeeds; ALWAYS makes every load fail.
    int LoadFailures = 0;
    /// Every show fails to display.
    bool DisplayFailure = false;
    /// Every shown video closes before it earns its reward.
    bool CloseBeforeReward = false;

    static constexpr int ALWAYS = -1;

    /// Reads a comma-separated list of "fail-load", "fail-load=N", "fail-show", "close-early"
    /// (or "none"); on a bad entry returns nullopt and fills error.
    static std::optional<HouseAdFaults> Parse(const std::string& text, std::string& error);
};

}  // namespace ringfort
