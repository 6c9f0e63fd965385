/*
 * Boils a run's frame costs down to mean, percentiles and maximum, and turns the whole record into
 * a JSON object whose keys keep the order they are written in. SetFrameCosts() has to come before
 * ToJson() for the record to carry the frame figures.
 */
#include "app/ringfort/SimRunResult.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

namespace ringfort {

namespace {

double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    // Rounds to the nearest rank: with 10 values, 0.50 gives 4.5 + 0.5, index 5, and 0.99 gives
    // 8.91 + 0.5, index 9.
    std::size_t index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

void SimRunResult::SetFrameCosts(std::vector<double> micros) {
    // Without frames the figures keep their former values, and the mean below is spared a division
    // by zero.
    if (micros.empty()) return;
    // Percentile() and back() both rely on ascending order.
    std::sort(micros.begin(), micros.end());
    FrameMeanMicros = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    FrameP50Micros = Percentile(micros, 0.50);
    FrameP99Micros = Percentile(micros, 0.99);
    FrameMaxMicros = micros.back();
}

nlohmann::ordered_json SimRunResult::ToJson() const {
    nlohmann::ordered_json kills = nlohmann::ordered_json::object();
    // JSON keys are strings, so the ids become text; the map hands them over in numeric order, 2
    // before 10.
    for (const auto& [unitId, count] : KillsByUnitId) kills[std::to_string(unitId)] = count;
    return {
        {"seed", Seed},
        {"waveReached", WaveReached},
        {"tier", Tier},
        {"gemsEarned", GemsEarned},
        {"crownsEarned", CrownsEarned},
        {"baseDied", BaseDied},
        {"gameTimeSeconds", GameTime},
        {"frames", Frames},
        {"killsByUnitId", kills},
        {"runLevels", RunLevels},
        {"cashPerWave", CashPerWave},
        {"crownsPerWave", CrownsPerWave},
        {"baseHealthPerWave", BaseHealthPerWave},
        {"peakEnemies", PeakEnemies},
        {"peakUnits", PeakUnits},
        {"peakProjectiles", PeakProjectiles},
        {"frameCostMicros",
         {{"mean", FrameMeanMicros}, {"p50", FrameP50Micros}, {"p99", FrameP99Micros}, {"max", FrameMaxMicros}}},
        {"wallSeconds", WallSeconds},
    };
}

}  // namespace ringfort
