#pragma once

#include <string>

namespace ringfort {

class CrownBoostController;
class GameController;
class UserController;

/// What the simulated player does beyond the battle.
enum class SimStore {
    /// Runs on their own: every run from the same profile, nothing carried, no store.
    Off,
    /// A career: the profile goes from run to run and floating gems are tapped; no videos.
    None,
    /// The same career, and the player watches the videos: the daily gift and its gem videos,
    /// one crown-boost video before each run, and the battle's gem offer.
    Videos,
};

/// Plays the store and the battle's offers for the simulator, on a server clock of its own that
/// advances with the simulated real time.
class SimStorePlayer {
public:
    /// The server time the first run starts at (2027-01-04 08:00 UTC).
    static constexpr int SERVER_START = 1799049600 + 8 * 3600;

    explicit SimStorePlayer(SimStore policy) : _policy(policy) {}

    SimStore Policy() const { return _policy; }
    int ServerNow() const { return _serverNow; }
    /// The clock itself, to stand in for the device clock while a run is played.
    const int& Clock() const { return _serverNow; }

    /// The store visit before a run.
    void BeforeRun(UserController& users);
    /// One frame of the run: the server clock, the crown boost, the offer and the floating gem.
    void Step(GameController& game, CrownBoostController& boost, float realSeconds);

    int StoreGems = 0;
    int OfferVideos = 0;
    int FloatingGems = 0;
    int BoostVideos = 0;

private:
    SimStore _policy;
    int _serverNow = SERVER_START;
    double _clockCarry = 0.0;
};

}  // namespace ringfort
