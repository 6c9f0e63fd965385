#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace ringfort {

/// What one simulated run produced.
struct SimRunResult {
    unsigned Seed = 0;
    int WaveReached = 0;
    /// The tier the run was played at (the player's tier when it started).
    int Tier = 1;
    /// Gems the profile gained in the run (and the store visit before it).
    int GemsEarned = 0;
    /// Crowns the profile gained in the run, its end-of-run bonus included.
    double CrownsEarned = 0.0;
    double GameTime = 0.0;  // seconds of game time
    long long Frames = 0;
    bool BaseDied = false;
    std::map<int, int> KillsByUnitId;
    std::map<std::string, int> RunLevels;   // the run's upgrade levels when it ended
    std::vector<double> CashPerWave;        // cash earned during each completed wave
    std::vector<double> CrownsPerWave;      // crowns earned during each completed wave
    std::vector<double> BaseHealthPerWave;  // the base's share of its maximum health at each wave's end
    int PeakEnemies = 0;
    int PeakUnits = 0;
    int PeakProjectiles = 0;
    double FrameMeanMicros = 0.0;
    double FrameP50Micros = 0.0;
    double FrameP99Micros = 0.0;
    double FrameMaxMicros = 0.0;
    double WallSeconds = 0.0;

    /// The run as a JSON record of the report.
    nlohmann::ordered_json ToJson() const;
    /// Fills the frame-cost figures from every frame's cost in microseconds.
    void SetFrameCosts(std::vector<double> micros);
};

}  // namespace ringfort
