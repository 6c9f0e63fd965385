#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ringfort {

/// Plays numbered jobs (runs, or whole careers) on a number of threads. Each job makes its own
/// engines on the thread that plays it, and threads share nothing of a battle, so a job's result
/// depends only on its number. Results come back in job order: each is reported as soon as it
/// and every earlier job are done.
class SimRunPool {
public:
    template <class Result>
    using Play = std::function<Result(int index)>;
    template <class Result>
    using Report = std::function<void(int index, const Result& result)>;

    /// Plays jobs 0..count-1 on up to threads threads (1: on the calling thread) and returns the
    /// results in job order, calling report for each in that order.
    template <class Result>
    static std::vector<Result> PlayAll(int count, int threads, const Play<Result>& play, const Report<Result>& report);

private:
    // Keeps finished results and reports the longest finished prefix in order.
    template <class Result>
    class OrderedResults {
    public:
        OrderedResults(int count, const Report<Result>& report) : _slots(count), _report(report) {}

        void Finish(int index, Result result) {
            std::lock_guard lock(_mutex);
            _slots[index] = std::move(result);
            while (_nextReported < static_cast<int>(_slots.size()) && _slots[_nextReported]) {
                if (_report) _report(_nextReported, *_slots[_nextReported]);
                ++_nextReported;
            }
        }

        std::vector<Result> Take() {
            std::vector<Result> results;
            results.reserve(_slots.size());
            for (auto& slot : _slots) results.push_back(std::move(*slot));
            return results;
        }

    private:
        std::mutex _mutex;
        std::vector<std::optional<Result>> _slots;
        const Report<Result>& _report;
        int _nextReported = 0;
    };
};

template <class Result>
std::vector<Result> SimRunPool::PlayAll(int count, int threads, const Play<Result>& play,
                                        const Report<Result>& report) {
    OrderedResults<Result> results(count, report);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int index = next++; index < count; index = next++) results.Finish(index, play(index));
    };
    threads = std::clamp(threads, 1, std::max(count, 1));
    if (threads == 1) {
        work();
    } else {
        std::vector<std::jthread> pool;
        for (int i = 0; i < threads; ++i) pool.emplace_back(work);
    }
    return results.Take();
}

}  // namespace ringfort
