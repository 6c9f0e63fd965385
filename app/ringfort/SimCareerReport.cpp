/*
 * Turns finished careers into a JSON report and console lines, and reads such a report back for
 * plotting. Write saves what ToJson builds, and ToJson leaves the content of a career to the
 * career's own ToJson. Read takes back a subset of those keys, so a key renamed on the writing
 * side must be renamed here as well. The printed summary also takes its numbers from the career's
 * JSON summary, so the console and the report agree.
 */
#include "app/ringfort/SimCareerReport.h"

#include "app/ringfort/SimOptions.h"
#include "engine/io/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace ringfort {

nlohmann::ordered_json SimCareerReport::ToJson(const std::vector<SimCareerResult>& careers, const SimOptions& options) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SimCareerResult& career : careers) list.push_back(career.ToJson());
    // The ordered JSON type keeps the keys in this order in the file, with the options ahead of
    // the long list of careers.
    return {{"runsPerCareer", options.Career},
            {"speed", options.Speed},
            {"maxWaves", options.MaxWaves},
            {"profile", options.ProfilePath},
            {"careers", list}};
}

bool SimCareerReport::Write(const std::vector<SimCareerResult>& careers, const SimOptions& options,
                            const std::string& path) {
    AtomicFile file(path);
    if (!file.Write(ToJson(careers, options).dump(2) + "\n")) {
        std::fprintf(stderr, "ringfort sim: cannot write %s: %s\n", path.c_str(), file.LastError().c_str());
        return false;
    }
    return true;
}

bool SimCareerReport::Read(const std::string& path, std::vector<SimCareerResult>& careers, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // Broken JSON, a missing key under at() and a value of the wrong type all throw exceptions
    // derived from json::exception, so the one handler below turns each of them into a message.
    try {
        const nlohmann::json report = nlohmann::json::parse(in);
        // Filled apart from the caller's vector and moved over at the end, so a report that fails
        // halfway leaves careers as it was.
        std::vector<SimCareerResult> read;
        for (const nlohmann::json& entry : report.at("careers")) {
            SimCareerResult career;
            career.Policy = entry.at("policy").get<std::string>();
            career.Seed = entry.at("seed").get<unsigned>();
            for (const nlohmann::json& line : entry.at("runs")) {
                // Purchases and store counters are not read, so Summary() of a career read here
                // reports zero crowns and gems spent.
                SimCareerRun run;
                run.Battle.Seed = line.at("seed").get<unsigned>();
                run.Battle.WaveReached = line.at("waveReached").get<int>();
                run.Battle.Tier = line.value("tier", 1);  // reports from before tiers were recorded
                run.Battle.BaseDied = line.at("baseDied").get<bool>();
                run.Battle.CrownsEarned = line.at("crownsEarned").get<double>();
                run.Battle.GemsEarned = line.at("gemsEarned").get<int>();
                run.BestWave = line.at("bestWave").get<int>();
                run.BattleMinutes = line.at("battleMinutes").get<double>();
                run.CrownsHeld = line.at("crownsHeld").get<double>();
                run.GemsHeld = line.at("gemsHeld").get<int>();
                career.Runs.push_back(std::move(run));
            }
            read.push_back(std::move(career));
        }
        careers = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = path + " is not a career report: " + e.what();
        return false;
    }
}

void SimCareerReport::PrintRun(const SimCareerResult& career, int runsPerCareer) {
    // Needs at least one run. The run number printed is the count of runs so far, so this has to
    // be called after a run is added and before the next one: with three runs of 50 it prints "run
    // 3/50".
    const SimCareerRun& run = career.Runs.back();
    std::printf(
        "career %s seed %u run %zu/%d: wave %d of tier %d (best %d), %.1f min of battle, crowns %+.4g, gems %+d, "
        "%zu bought, %.1f s wall\n",
        career.Policy.c_str(), career.Seed, career.Runs.size(), runsPerCareer, run.Battle.WaveReached, run.Battle.Tier,
        run.BestWave, run.BattleMinutes, run.Battle.CrownsEarned, run.Battle.GemsEarned, run.Bought.size(),
        run.Battle.WallSeconds);
    // Output to a pipe or file is buffered in blocks; flushing lets a long simulation show its
    // progress run by run.
    std::fflush(stdout);
}

void SimCareerReport::PrintSummary(const SimCareerResult& career) {
    // The keys used below must match those Summary() writes: operator[] would add a missing key as
    // null, and get would then throw.
    nlohmann::ordered_json s = career.Summary();
    std::printf(
        "career %s seed %u: best wave %d (first run %d, last run %d), %.0f min of battle, %.4g crowns and "
        "%d gems earned\n",
        career.Policy.c_str(), career.Seed, s["bestWave"].get<int>(), s["firstRunWave"].get<int>(),
        s["lastRunWave"].get<int>(), s["battleMinutes"].get<double>(), s["crownsEarned"].get<double>(),
        s["gemsEarned"].get<int>());
    std::fflush(stdout);
}

}  // namespace ringfort
