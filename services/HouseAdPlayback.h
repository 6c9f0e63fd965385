#pragma once

#include <functional>
#include <string>

namespace ringfort {

/// One house video handed to whatever draws it: the drawer calls RewardEarned once the viewer
/// has seen enough, and Closed when the video leaves the screen.
struct HouseAdPlayback {
    /// The purpose the game gave when it asked for the video.
    std::string Placement;
    /// The video must close before it earns its reward (an injected fault).
    bool CloseBeforeReward = false;
    std::function<void()> RewardEarned;
    std::function<void()> Closed;
};

/// Puts a house video on screen; false when it cannot be displayed.
using HouseAdPresenter = std::function<bool(const HouseAdPlayback&)>;

}  // namespace ringfort
