#pragma once

#include "app/ringfort/SimCareerPolicy.h"

#include <optional>
#include <string>
#include <vector>

namespace ringfort {

/// How the simulator buys in-run upgrades: never, always the cheapest it can afford, or spread
/// across the categories.
enum class SimPolicy { None, Cheapest, Balanced };

/// What draws a career's plots: gnuplot when it is installed, else the game's renderer; or
/// either one by name.
enum class SimPlotter { Auto, Gnuplot, Renderer };

/// The command line of `ringfort sim`.
struct SimOptions {
    int Runs = 1;
    unsigned Seed = 1;
    std::string ProfilePath;  // empty: a new profile
    int MaxWaves = 0;         // 0: until the base dies
    float Speed = 1.0f;
    SimPolicy Policy = SimPolicy::Cheapest;
    std::string JsonPath;
    int Jobs = 0;  // threads playing runs (or careers) at once; 0: one per core
    /// Runs per career; 0: no career, every run on its own.
    int Career = 0;
    /// Careers per policy, with the seeds Seed, Seed + 1, ...
    int Careers = 1;
    /// The policies of the careers (--policy with --career).
    std::vector<SimCareerPolicy> CareerPolicies;
    /// Where a career's PNG plots go; empty: none.
    std::string PlotsDir;
    SimPlotter Plotter = SimPlotter::Auto;
    /// Set: draws the plots of a career report written earlier by --json, playing nothing.
    std::string PlotsFromPath;
    /// Lays out and animates the UI as if someone watched (for comparing; results are the same).
    bool ShowPresentation = false;
    /// Set: measures the best wave per power level into this file (the backend's wave ceilings).
    std::string PowerTablePath;
    /// The power levels to measure; empty: the usual ones.
    std::vector<int> PowerLevels;
    bool ShowHelp = false;

    /// Parses the arguments after "sim"; nullopt with a message naming the bad one.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    static const char* PolicyName(SimPolicy policy);
    /// The threads to play on: Jobs, or one per core when it is 0.
    int JobCount() const;
    /// How many careers the options play: policies times careers per policy.
    int CareerCount() const { return static_cast<int>(CareerPolicies.size()) * Careers; }

private:
    bool ParseValue(const std::string& name, const std::string& value, std::string& policy);
    bool ResolvePolicy(const std::string& policy, std::string& error);
};

}  // namespace ringfort
