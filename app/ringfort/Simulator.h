#pragma once

#include "app/ringfort/SimCareerResult.h"
#include "app/ringfort/SimOptions.h"
#include "app/ringfort/SimRunResult.h"

#include <filesystem>
#include <vector>

namespace ringfort {

class GameResources;

/// Plays whole runs of the real battle scene headless on a virtual clock, as fast as the CPU
/// allows, and reports waves reached, rewards per wave, peaks and the frame cost of game logic
/// plus physics. The same seed gives the same run, whichever thread plays it and whatever runs
/// beside it. With a career it plays careers instead (SimCareer), side by side on the threads.
class Simulator {
public:
    /// Seconds of real time per simulated frame (60 frames per second).
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    Simulator(SimOptions options, const GameResources& resources);

    /// Plays every run or career, prints a line per run and a summary, writes the JSON report
    /// and the plots; returns the process exit code.
    int Run();
    /// Plays every run on the option's number of threads; the results in run order.
    std::vector<SimRunResult> PlayAll();
    /// Plays one run with the given seed from the option's profile.
    SimRunResult PlayOne(unsigned seed);
    /// Plays every career (each policy times the careers per policy) on the option's number of
    /// threads; the results in order: the seeds of the first policy, then of the next one.
    std::vector<SimCareerResult> PlayCareers();

private:
    int RedrawPlots();
    int RunCareers();
    void PrintRun(int index, const SimRunResult& result) const;
    void PrintSummary(const std::vector<SimRunResult>& results, double wallSeconds) const;
    bool WriteReport(const std::vector<SimRunResult>& results) const;

    SimOptions _options;
    const GameResources& _resources;
    std::filesystem::path _workFolder;
};

}  // namespace ringfort
