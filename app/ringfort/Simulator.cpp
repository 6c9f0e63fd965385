/*
 * Carries out a whole simulation from its options and returns the exit code. Run() takes one of
 * three paths: redrawing plots from saved careers, playing careers, or playing separate runs, in
 * that order of precedence. The two playing paths give numbered jobs to the pool, which calls back
 * into this object, possibly from several threads at once; a job therefore only reads the shared
 * options and works out its seed from its number. Once the pool returns, the totals are printed
 * and the requested files written.
 */
#include "app/ringfort/Simulator.h"

#include "app/ringfort/SimCareer.h"
#include "app/ringfort/SimCareerPlots.h"
#include "app/ringfort/SimCareerReport.h"
#include "app/ringfort/SimRunPlayer.h"
#include "app/ringfort/SimRunPool.h"
#include "app/ringfort/SimStorePlayer.h"
#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace ringfort {

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// At 1/60 s a frame, 3600 frames are 60 s of real time, so playing them in 2 s gives 30. A wall
// time of zero yields 0 instead of a division by zero.
double RealTimeFactor(long long frames, double wallSeconds) {
    return wallSeconds > 0 ? static_cast<double>(frames) * Simulator::FRAME_SECONDS / wallSeconds : 0.0;
}

}  // namespace

Simulator::Simulator(SimOptions options, const GameResources& resources)
    : _options(std::move(options)), _resources(resources) {
    // The process id keeps simulators running at the same time out of each other's folder.
    _workFolder = std::filesystem::temp_directory_path() / ("ringfort-sim-" + std::to_string(::getpid()));
}

SimRunResult Simulator::PlayOne(unsigned seed) {
    // Several threads may get here at once; a folder that already exists is no error.
    std::filesystem::create_directories(_workFolder);
    // Every run starts from the same profile.
    const std::filesystem::path save = _workFolder / ("run-" + std::to_string(seed) + ".save");
    // The seed in the name keeps parallel runs on separate files. A leftover save has to go first,
    // because copy_file fails when its target exists, and without a profile path it would be
    // loaded in place of a new profile.
    std::filesystem::remove(save);
    if (!_options.ProfilePath.empty()) std::filesystem::copy_file(_options.ProfilePath, save);
    // Made anew for each run, so every run begins at the same server time. With Off it takes no
    // rewards and just drives the clock and the crown boost. The setup holds a plain pointer to
    // it, so it must outlive Play().
    SimStorePlayer store(SimStore::Off);
    SimRunSetup setup;
    setup.Seed = seed;
    setup.SavePath = save;
    setup.Buying = _options.Policy;
    setup.MaxWaves = _options.MaxWaves;
    setup.Speed = _options.Speed;
    setup.ShowPresentation = _options.ShowPresentation;
    setup.Store = &store;
    SimRunResult result = SimRunPlayer::Play(setup, _resources);
    std::filesystem::remove(save);
    // Removing a file that does not exist is no error, so there need not be a backup.
    std::filesystem::remove(save.string() + ".bak");
    return result;
}

std::vector<SimRunResult> Simulator::PlayAll() {
    // Job numbers are offsets from the base seed: with a base of 100, the third run plays seed
    // 102. Reports come in job order, so the printed runs follow the seeds.
    return SimRunPool::PlayAll<SimRunResult>(
        _options.Runs, _options.JobCount(),
        [this](int index) { return PlayOne(_options.Seed + static_cast<unsigned>(index)); },
        [this](int index, const SimRunResult& result) { PrintRun(index, result); });
}

std::vector<SimCareerResult> Simulator::PlayCareers() {
    return SimRunPool::PlayAll<SimCareerResult>(
        _options.CareerCount(), _options.JobCount(),
        [this](int index) {
            // Jobs are grouped by policy: with 3 careers per policy, job 4 is policy 4 / 3 = 1
            // with seed offset 4 % 3 = 1. Each policy thus plays the same set of seeds, which
            // makes their results comparable.
            const SimCareerPolicy& policy = _options.CareerPolicies[static_cast<std::size_t>(index / _options.Careers)];
            const unsigned seed = _options.Seed + static_cast<unsigned>(index % _options.Careers);
            // This callback is passed into the career and runs outside the pool's lock, so lines
            // from parallel careers can mix; the summaries below are printed in career order.
            return SimCareer(policy, seed, _options, _resources).Play([this](const SimCareerResult& career) {
                SimCareerReport::PrintRun(career, _options.Career);
            });
        },
        [](int, const SimCareerResult& career) { SimCareerReport::PrintSummary(career); });
}

int Simulator::Run() {
    if (!_options.PlotsFromPath.empty()) return RedrawPlots();
    if (_options.Career > 0) return RunCareers();
    auto started = std::chrono::steady_clock::now();
    std::vector<SimRunResult> results = PlayAll();
    PrintSummary(results, Seconds(std::chrono::steady_clock::now() - started));
    // The pool has joined its threads by now, so no run still uses the folder.
    std::filesystem::remove_all(_workFolder);
    // A report that cannot be written makes the exit code 1, even though the runs themselves were
    // played and summed up.
    if (!_options.JsonPath.empty() && !WriteReport(results)) return 1;
    return 0;
}

int Simulator::RedrawPlots() {
    std::vector<SimCareerResult> careers;
    std::string error;
    // When reading fails, drawing is not tried, so the message printed belongs to the step that
    // failed.
    if (!SimCareerReport::Read(_options.PlotsFromPath, careers, error) ||
        !SimCareerPlots::Write(careers, _options.PlotsDir, _options.Plotter, error)) {
        std::fprintf(stderr, "ringfort sim: plots: %s\n", error.c_str());
        return 1;
    }
    std::printf("plots of %zu careers in %s\n", careers.size(), _options.PlotsDir.c_str());
    return 0;
}

int Simulator::RunCareers() {
    auto started = std::chrono::steady_clock::now();
    std::vector<SimCareerResult> careers = PlayCareers();
    std::printf("%zu careers of %d runs on %d jobs: %.1f s wall\n", careers.size(), _options.Career,
                std::min(_options.JobCount(), _options.CareerCount()),
                Seconds(std::chrono::steady_clock::now() - started));
    // The report and the plots are independent: a failed report does not keep the plots from being
    // drawn, but a failure of either makes the exit code 1.
    bool ok = true;
    if (!_options.JsonPath.empty()) ok = SimCareerReport::Write(careers, _options, _options.JsonPath) && ok;
    if (!_options.PlotsDir.empty()) {
        std::string error;
        if (SimCareerPlots::Write(careers, _options.PlotsDir, _options.Plotter, error))
            std::printf("plots in %s\n", _options.PlotsDir.c_str());
        else {
            std::fprintf(stderr, "ringfort sim: plots: %s\n", error.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

void Simulator::PrintRun(int index, const SimRunResult& r) const {
    std::printf(
        "run %d/%d seed %u: wave %d in %.0f s of game time, %lld frames, %.1f s wall (%.0fx real time), "
        "frame mean %.1f us p99 %.1f us, gems %+d\n",
        index + 1, _options.Runs, r.Seed, r.WaveReached, r.GameTime, r.Frames, r.WallSeconds,
        RealTimeFactor(r.Frames, r.WallSeconds), r.FrameMeanMicros, r.FrameP99Micros, r.GemsEarned);
    // Shows the line at once even when the output goes to a pipe or a file, where it would
    // otherwise wait in a buffer.
    std::fflush(stdout);
}

// Expects at least one result, as the lowest, middle and highest wave are read straight from the
// sorted list.
void Simulator::PrintSummary(const std::vector<SimRunResult>& results, double wallSeconds) const {
    std::vector<int> waves;
    long long frames = 0;
    double wall = 0, mean = 0;
    for (const auto& r : results) {
        waves.push_back(r.WaveReached);
        frames += r.Frames;
        wall += r.WallSeconds;
        // Weighted by frames so that long runs count for more: 100 frames at 10 us and 300 at 20
        // us give 7000 / 400 = 17.5 us, not 15.
        mean += r.FrameMeanMicros * static_cast<double>(r.Frames);
    }
    // With an even number of runs the median is the upper of the two middle values: waves 4, 6, 9
    // and 12 give index 2, which is 9.
    std::sort(waves.begin(), waves.end());
    std::printf(
        "summary: %zu runs, policy %s, speed %.2f: wave min %d median %d max %d; "
        "%.0fx real time; frame mean %.1f us\n",
        results.size(), SimOptions::PolicyName(_options.Policy), _options.Speed, waves.front(), waves[waves.size() / 2],
        waves.back(), RealTimeFactor(frames, wall), frames > 0 ? mean / static_cast<double>(frames) : 0.0);
    // Per-run speed above is per thread; this is what all threads played together.
    std::printf("%d jobs: %.2f s wall for all runs, %.0fx real time together\n",
                std::min(_options.JobCount(), static_cast<int>(results.size())), wallSeconds,
                RealTimeFactor(frames, wallSeconds));
}

bool Simulator::WriteReport(const std::vector<SimRunResult>& results) const {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    // The results are already in job order, so the records are too, whichever thread finished
    // first.
    for (const auto& r : results) runs.push_back(r.ToJson());
    nlohmann::ordered_json report = {{"policy", SimOptions::PolicyName(_options.Policy)},
                                     {"speed", _options.Speed},
                                     {"maxWaves", _options.MaxWaves},
                                     {"profile", _options.ProfilePath},
                                     {"runs", runs}};
    AtomicFile file(_options.JsonPath);
    // The text is built in full before the write; a failure is printed with the file's own error
    // and handed back for the exit code.
    if (!file.Write(report.dump(2) + "\n")) {
        std::fprintf(stderr, "ringfort sim: cannot write %s: %s\n", _options.JsonPath.c_str(),
                     file.LastError().c_str());
        return false;
    }
    return true;
}

}  // namespace ringfort
