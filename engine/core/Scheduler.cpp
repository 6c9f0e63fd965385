/*
 * Keeps waits in one list and runs those that are due from Tick, which moves the clock and the
 * frame count. Cancelling a wait, freeing its node or running a one-off only clears its function,
 * and a wait whose component is destroyed counts as dead. Dead entries are erased at the end of
 * Tick, so the list does not shrink while due waits are running.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace ringfort {

WaitHandle Scheduler::Add(Entry entry) {
    // Counts up from 1, which leaves 0 free to mean no wait.
    entry.Handle = ++_nextHandle;
    _entries.push_back(std::move(entry));
    return _nextHandle;
}

WaitHandle Scheduler::After(double seconds, std::function<void()> fn, const Node* owner) {
    return Add({0, _now + std::max(0.0, seconds), 0.0, 0, owner, std::move(fn), {}, false});
}

WaitHandle Scheduler::Every(double interval, std::function<void()> fn, const Node* owner) {
    // Tick takes an interval of 0 for a one-off, so the floor keeps such a routine repeating.
    double step = std::max(interval, 1e-6);
    return Add({0, _now + step, step, 0, owner, std::move(fn), {}, false});
}

WaitHandle Scheduler::NextFrame(std::function<void()> fn, const Node* owner) {
    return Add({0, 0.0, 0.0, _frame + 1, owner, std::move(fn), {}, false});
}

WaitHandle Scheduler::Bind(WaitHandle handle, ComponentHandle<> component) {
    // Holds only while nothing is added between Add and Bind.
    Entry& entry = _entries.back();  // the one Add just made
    entry.Bound = std::move(component);
    entry.BoundToComponent = true;
    return handle;
}

WaitHandle Scheduler::After(double seconds, std::function<void()> fn, ComponentHandle<> component) {
    return Bind(After(seconds, std::move(fn)), std::move(component));
}

WaitHandle Scheduler::Every(double interval, std::function<void()> fn, ComponentHandle<> component) {
    return Bind(Every(interval, std::move(fn)), std::move(component));
}

WaitHandle Scheduler::NextFrame(std::function<void()> fn, ComponentHandle<> component) {
    return Bind(NextFrame(std::move(fn)), std::move(component));
}

bool Scheduler::Cancel(WaitHandle handle) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [handle](const Entry& e) { return e.Handle == handle; });
    if (it == _entries.end() || !it->Live()) return false;
    it->Fn = nullptr;  // removed after the current tick; a running tick skips it
    return true;
}

bool Scheduler::IsPending(WaitHandle handle) const {
    return handle != 0 && std::any_of(_entries.begin(), _entries.end(),
                                      [handle](const Entry& e) { return e.Handle == handle && e.Live(); });
}

void Scheduler::Tick(float realDeltaSeconds) {
    _now += realDeltaSeconds;
    ++_frame;
    // Waits that fall due run in the order of their due moment, then of their creation. Waits
    // made while running wait for the next tick.
    std::vector<WaitHandle> due;
    for (const Entry& e : _entries) {
        // The small margin lets a wait run on time despite rounding in the summed clock.
        bool ready = e.DueFrame != 0 ? e.DueFrame <= _frame : e.Due <= _now + 1e-9;
        if (ready && e.Live()) due.push_back(e.Handle);
    }
    auto dueMoment = [this](WaitHandle h) {
        // Frame waits sort as -1, ahead of the timed ones.
        for (const Entry& e : _entries)
            if (e.Handle == h) return e.DueFrame != 0 ? -1.0 : e.Due;
        return 0.0;
    };
    std::stable_sort(due.begin(), due.end(), [&](WaitHandle a, WaitHandle b) { return dueMoment(a) < dueMoment(b); });
    for (WaitHandle h : due) {
        auto it = std::find_if(_entries.begin(), _entries.end(), [h](const Entry& e) { return e.Handle == h; });
        // An earlier wait of this tick may have cancelled this one or destroyed its component.
        if (it == _entries.end() || !it->Live()) continue;
        // Copied because the function may add waits, which can move the entries, or cancel its
        // own.
        std::function<void()> fn = it->Fn;
        // Stepping from the due moment avoids drift, and a routine runs at most once per tick: due
        // at 0.5 with interval 0.5, a tick at 1.7 runs it once and leaves 1.0 for the next tick.
        if (it->Interval > 0.0)
            it->Due += it->Interval;
        else
            it->Fn = nullptr;
        fn();
    }
    std::erase_if(_entries, [](const Entry& e) { return !e.Live(); });
}

void Scheduler::OnNodeFreed(Node& node) {
    for (Entry& e : _entries)
        if (e.Owner == &node) e.Fn = nullptr;
}

Scheduler& Scheduler::Main() { return Engine::Instance().GetScheduler(); }

}  // namespace ringfort
