#pragma once

#include "app/ringfort/SimCareerPolicy.h"
#include "app/ringfort/SimCareerResult.h"
#include "app/ringfort/SimOptions.h"

#include <functional>

namespace ringfort {

class GameResources;

/// Plays one career: the option's number of runs in a row from a new profile, one after another
/// on the calling thread, spending crowns and gems between runs by a policy. The same policy and
/// seed always play the same career.
class SimCareer {
public:
    /// Told after each run and its visit to the menu, with the career so far.
    using Progress = std::function<void(const SimCareerResult& career)>;

    SimCareer(SimCareerPolicy policy, unsigned seed, const SimOptions& options, const GameResources& resources)
        : _policy(std::move(policy)), _seed(seed), _options(options), _resources(resources) {}

    SimCareerResult Play(const Progress& progress = {});

    /// The seed of a career's run: runs of one career differ, and careers of different seeds
    /// do not share runs.
    static unsigned RunSeed(unsigned careerSeed, int runIndex) {
        return careerSeed * 1000u + static_cast<unsigned>(runIndex);
    }

private:
    SimCareerPolicy _policy;
    unsigned _seed;
    const SimOptions& _options;
    const GameResources& _resources;
};

}  // namespace ringfort
