/*
 * Runs numbered jobs on worker threads that each draw their next number from a shared counter, and
 * puts the results back in job order through one collector. Reports are made under the collector's
 * lock, so two never overlap, and the results are taken out only after the workers have finished.
 */
#include "app/ringfort/SimRunPool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace ringfort {

namespace {

// Keeps finished results and reports the longest finished prefix in order.
class OrderedResults {
public:
    OrderedResults(int count, const SimRunPool::Report& report) : _slots(count), _report(report) {}

    void Finish(int index, SimRunResult result) {
        std::lock_guard lock(_mutex);
        _slots[index] = std::move(result);
        // If job 2 finishes first, nothing is reported; when 0 finishes only 0 goes out, and when
        // 1 finishes both 1 and 2 do.
        while (_nextReported < static_cast<int>(_slots.size()) && _slots[_nextReported]) {
            _report(_nextReported, *_slots[_nextReported]);
            ++_nextReported;
        }
    }

    std::vector<SimRunResult> Take() {
        std::vector<SimRunResult> results;
        results.reserve(_slots.size());
        for (auto& slot : _slots) results.push_back(std::move(*slot));
        return results;
    }

private:
    std::mutex _mutex;
    std::vector<std::optional<SimRunResult>> _slots;
    const SimRunPool::Report& _report;
    int _nextReported = 0;
};

}  // namespace

std::vector<SimRunResult> SimRunPool::PlayAll(int count, int threads, const Play& play, const Report& report) {
    OrderedResults results(count, report);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int index = next++; index < count; index = next++) results.Finish(index, play(index));
    };
    // 8 threads for 3 jobs become 3. The inner max keeps the upper bound at 1 for a count of 0, as
    // clamp needs bounds in order.
    threads = std::clamp(threads, 1, std::max(count, 1));
    if (threads == 1) {
        work();
    } else {
        // Leaving this block joins the threads, so each slot is filled before Take() dereferences
        // it.
        std::vector<std::jthread> pool;
        for (int i = 0; i < threads; ++i) pool.emplace_back(work);
    }
    return results.Take();
}

}  // namespace ringfort
