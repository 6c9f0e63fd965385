#pragma once

#include "engine/core/ComponentHandle.h"
#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ringfort {

/// A handle on a pending wait or routine; 0 means none.
using WaitHandle = std::uint64_t;

/// Timed waits and repeating routines in real time, run on the main thread after the frame's
/// updates. A wait bound to a node is dropped when the node is freed; one bound to a component
/// is dropped, never run, once the component is destroyed.
class Scheduler : public FrameSystem {
public:
    /// Runs fn once, seconds of real time from now (at the first frame at or after that moment).
    WaitHandle After(double seconds, std::function<void()> fn, const Node* owner = nullptr);
    /// After, bound to a component.
    WaitHandle After(double seconds, std::function<void()> fn, ComponentHandle<> component);
    /// Runs fn every interval seconds of real time until cancelled (or its owner is freed).
    WaitHandle Every(double interval, std::function<void()> fn, const Node* owner = nullptr);
    /// Every, bound to a component.
    WaitHandle Every(double interval, std::function<void()> fn, ComponentHandle<> component);
    /// Runs fn in the next frame.
    WaitHandle NextFrame(std::function<void()> fn, const Node* owner = nullptr);
    /// NextFrame, bound to a component.
    WaitHandle NextFrame(std::function<void()> fn, ComponentHandle<> component);
    /// Cancels a pending wait; returns whether it was pending.
    bool Cancel(WaitHandle handle);
    /// True while the wait has not run (or the routine still repeats).
    bool IsPending(WaitHandle handle) const;
    /// Number of pending waits and routines.
    std::size_t PendingCount() const { return _entries.size(); }

    void Tick(float realDeltaSeconds) override;
    void OnNodeFreed(Node& node) override;

    /// The scheduler of the running engine.
    static Scheduler& Main();

private:
    struct Entry {
        WaitHandle Handle;
        double Due;
        double Interval;         // 0 for a one-off wait
        std::uint64_t DueFrame;  // for frame waits; 0 otherwise
        const Node* Owner;
        std::function<void()> Fn;
        ComponentHandle<> Bound;
        bool BoundToComponent = false;

        /// Still to run: not cancelled, not run out, and its component (if any) still there.
        bool Live() const { return Fn && (!BoundToComponent || Bound.IsAlive()); }
    };

    WaitHandle Add(Entry entry);
    WaitHandle Bind(WaitHandle handle, ComponentHandle<> component);

    std::vector<Entry> _entries;
    double _now = 0.0;
    std::uint64_t _frame = 0;
    WaitHandle _nextHandle = 0;
};

}  // namespace ringfort
