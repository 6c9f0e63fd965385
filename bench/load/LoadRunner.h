#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/load/LatencyStats.h"
#include "bench/load/LoadClient.h"

/// Drives many concurrent clients through timed phases and prints per-route figures.
class LoadRunner {
public:
    /// One kind of request with its share of a mixed phase (weights need not sum to 100).
    struct Route {
        std::string Name;
        int Weight;
        std::function<bool(LoadClient&)> Send;
    };

    /// clients: prepared players, one thread each.
    explicit LoadRunner(std::vector<std::unique_ptr<LoadClient>>& clients);
    /// Runs the routes (picked by weight) on every client for seconds; prints a table headed by title.
    /// Returns the total request rate.
    double Run(const std::string& title, const std::vector<Route>& routes, double seconds);

private:
    std::vector<std::unique_ptr<LoadClient>>& _clients;
};
