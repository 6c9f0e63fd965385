#pragma once

#include "app/ringfort/SimRunResult.h"

#include <functional>
#include <vector>

namespace ringfort {

/// Plays numbered runs on a number of threads. Each run makes its own engine on the thread that
/// plays it, and threads share nothing of a battle, so a run's result depends only on its number.
/// Results come back in run order: each is reported as soon as it and every earlier run are done.
class SimRunPool {
public:
    using Play = std::function<SimRunResult(int index)>;
    using Report = std::function<void(int index, const SimRunResult& result)>;

    /// Plays runs 0..count-1 on up to threads threads (1: on the calling thread) and returns
    /// the results in run order, calling report for each in that order.
    static std::vector<SimRunResult> PlayAll(int count, int threads, const Play& play, const Report& report);
};

}  // namespace ringfort
