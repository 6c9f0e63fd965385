#include "bench/load/LoadRunner.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

LoadRunner::LoadRunner(std::vector<std::unique_ptr<LoadClient>>& clients) : _clients(clients) {}

double LoadRunner::Run(const std::string& title, const std::vector<Route>& routes, double seconds) {
    using Clock = std::chrono::steady_clock;
    int totalWeight = 0;
    for (const auto& route : routes) totalWeight += route.Weight;
    std::vector<std::vector<LatencyStats>> perThread(_clients.size(), std::vector<LatencyStats>(routes.size()));
    // One failure reason per route and thread, so a table with failures says what they were.
    std::vector<std::vector<std::string>> failureSamples(_clients.size(), std::vector<std::string>(routes.size()));
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (size_t t = 0; t < _clients.size(); ++t) {
        threads.emplace_back([&, t] {
            std::minstd_rand random(static_cast<unsigned>(t * 7919 + 1));
            std::uniform_int_distribution<int> pick(0, totalWeight - 1);
            while (!stop.load(std::memory_order_relaxed)) {
                int roll = pick(random);
                size_t r = 0;
                while (roll >= routes[r].Weight) roll -= routes[r++].Weight;
                auto begin = Clock::now();
                bool ok = routes[r].Send(*_clients[t]);
                perThread[t][r].Add(std::chrono::duration<double, std::micro>(Clock::now() - begin).count(), ok);
                if (!ok && failureSamples[t][r].empty()) failureSamples[t][r] = _clients[t]->LastFailure();
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& thread : threads) thread.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    std::printf("\n%s — %zu clients, %.1f s\n", title.c_str(), _clients.size(), elapsed);
    std::printf("  %-18s %10s %9s %9s %9s\n", "route", "req/s", "p50 ms", "p99 ms", "failed");
    double total = 0;
    for (size_t r = 0; r < routes.size(); ++r) {
        LatencyStats merged;
        for (auto& stats : perThread) merged.Merge(stats[r]);
        double rate = static_cast<double>(merged.Count()) / elapsed;
        total += rate;
        std::printf("  %-18s %10.0f %9.2f %9.2f %9zu\n", routes[r].Name.c_str(), rate, merged.QuantileMs(0.50),
                    merged.QuantileMs(0.99), merged.Failures());
    }
    for (size_t r = 0; r < routes.size(); ++r)
        for (const auto& samples : failureSamples)
            if (!samples[r].empty()) {
                std::printf("  %s failed with: %s\n", routes[r].Name.c_str(), samples[r].c_str());
                break;
            }
    std::fflush(stdout);
    return total;
}
