#include "engine/core/Scheduler.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace ringfort {

WaitHandle Scheduler::Add(Entry entry) {
    entry.Handle = ++_nextHandle;
    _entries.push_back(std::move(entry));
    return _nextHandle;
}

WaitHandle Scheduler::After(double seconds, std::function<void()> fn, const Node* owner) {
    return Add({0, _now + std::max(0.0, seconds), 0.0, 0, owner, std::move(fn)});
}

WaitHandle Scheduler::Every(double interval, std::function<void()> fn, const Node* owner) {
    double step = std::max(interval, 1e-6);
    return Add({0, _now + step, step, 0, owner, std::move(fn)});
}

WaitHandle Scheduler::NextFrame(std::function<void()> fn, const Node* owner) {
    return Add({0, 0.0, 0.0, _frame + 1, owner, std::move(fn)});
}

bool Scheduler::Cancel(WaitHandle handle) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [handle](const Entry& e) { return e.Handle == handle; });
    if (it == _entries.end() || !it->Fn) return false;
    it->Fn = nullptr;  // removed after the current tick; a running tick skips it
    return true;
}

bool Scheduler::IsPending(WaitHandle handle) const {
    return handle != 0 && std::any_of(_entries.begin(), _entries.end(),
                                       [handle](const Entry& e) { return e.Handle == handle && e.Fn; });
}

void Scheduler::Tick(float realDeltaSeconds) {
    _now += realDeltaSeconds;
    ++_frame;
    // Waits that fall due run in the order of their due moment, then of their creation. Waits
    // made while running wait for the next tick.
    std::vector<WaitHandle> due;
    for (const Entry& e : _entries) {
        bool ready = e.DueFrame != 0 ? e.DueFrame <= _frame : e.Due <= _now + 1e-9;
        if (ready && e.Fn) due.push_back(e.Handle);
    }
    auto dueMoment = [this](WaitHandle h) {
        for (const Entry& e : _entries)
            if (e.Handle == h) return e.DueFrame != 0 ? -1.0 : e.Due;
        return 0.0;
    };
    std::stable_sort(due.begin(), due.end(), [&](WaitHandle a, WaitHandle b) { return dueMoment(a) < dueMoment(b); });
    for (WaitHandle h : due) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [h](const Entry& e) { return e.Handle == h; });
        if (it == _entries.end() || !it->Fn) continue;
        std::function<void()> fn = it->Fn;
        if (it->Interval > 0.0)
            it->Due += it->Interval;
        else
            it->Fn = nullptr;
        fn();
    }
    std::erase_if(_entries, [](const Entry& e) { return !e.Fn; });
}

void Scheduler::OnNodeFreed(Node& node) {
    for (Entry& e : _entries)
        if (e.Owner == &node) e.Fn = nullptr;
}

Scheduler& Scheduler::Main() { return Engine::Instance().GetScheduler(); }

}  // namespace ringfort
