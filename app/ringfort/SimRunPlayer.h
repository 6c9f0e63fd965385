#pragma once

#include "app/ringfort/SimOptions.h"
#include "app/ringfort/SimRunResult.h"

#include <filesystem>
#include <functional>

namespace ringfort {

class EconomyController;
class GameResources;
class SimStorePlayer;
class UserController;

/// What one simulated run is played with.
struct SimRunSetup {
    unsigned Seed = 1;
    /// The profile the run loads and saves (a new profile when the file does not exist).
    std::filesystem::path SavePath;
    SimPolicy Buying = SimPolicy::Cheapest;
    int MaxWaves = 0;  // 0: until the base dies
    float Speed = 1.0f;
    /// Whether the UI is laid out and animated as if someone watched (the results do not change).
    bool ShowPresentation = false;
    /// Plays the store and the offers around the battle, and keeps the server clock.
    SimStorePlayer* Store = nullptr;
    /// Ends the run as a player does: a run stopped early is ended from the battle settings, and
    /// the run lasts until its end-of-run popup has recorded the best wave and paid its bonus.
    bool EndLikeAPlayer = false;
    /// Called after the run while its battle still stands: the profile and the battle's economy.
    std::function<void(UserController&, const EconomyController&)> AfterRun;
};

/// Plays one run of the real battle scene headless on a virtual clock, on the calling thread,
/// in an engine of its own.
class SimRunPlayer {
public:
    /// Simulated frames per second of real time, and the seconds of one.
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;
    /// A run that has not ended after this much game time is stopped (a stalemate).
    static constexpr double MAX_GAME_SECONDS = 6.0 * 3600.0;
    /// Real seconds the end of a run may take to show its popup.
    static constexpr double END_POPUP_WAIT_SECONDS = 10.0;

    static SimRunResult Play(const SimRunSetup& setup, const GameResources& resources);
};

}  // namespace ringfort
