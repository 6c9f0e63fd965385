#pragma once

#include "app/ringfort/SimStorePlayer.h"

#include <optional>
#include <string>
#include <vector>

namespace ringfort {

/// How the simulator buys in-run upgrades: never, always the cheapest it can afford, or spread
/// across the categories.
enum class SimPolicy { None, Cheapest, Balanced };

/// The command line of `ringfort sim`.
struct SimOptions {
    int Runs = 1;
    unsigned Seed = 1;
    std::string ProfilePath;  // empty: a new profile
    int MaxWaves = 0;         // 0: until the base dies
    float Speed = 1.0f;
    SimPolicy Policy = SimPolicy::Cheapest;
    SimStore Store = SimStore::Off;
    std::string JsonPath;
    int Jobs = 0;  // threads playing runs at once; 0: one per core
    bool ShowHelp = false;

    /// Parses the arguments after "sim"; nullopt with a message naming the bad one.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    static const char* PolicyName(SimPolicy policy);
    /// The threads to play on: Jobs, or one per core when it is 0.
    int JobCount() const;
    static const char* StoreName(SimStore store);
};

}  // namespace ringfort
