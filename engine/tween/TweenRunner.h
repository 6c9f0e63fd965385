#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <vector>

namespace ringfort {

class Engine;

/// Plays the free-standing tweens: once a frame, after the waits, every playing tween advances by
/// the real frame time. A tween registered during a frame starts advancing in the next one.
/// Tweens killed while the runner ticks are skipped and dropped at the end of the tick.
class TweenRunner : public FrameSystem {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    /// This thread's engine's runner, made and added to that engine as a frame system on first
    /// use.
    static TweenRunner& Main();

    /// Takes a new tween in (the factories do this).
    void Add(const TweenPtr& tween);
    /// Kills every active tween; with complete, each jumps to its end and runs OnComplete.
    void KillAll(bool complete = false);
    /// Kills every active tween bound to owner; returns how many were killed.
    std::size_t KillOwnedBy(const Node& owner, bool complete = false);
    /// Free-standing tweens not yet killed (playing, paused or waiting to start).
    std::size_t ActiveCount() const;

    void Tick(float realDeltaSeconds) override;
    void OnNodeFreed(Node& node) override;
    void OnEngineShutdown() override;

private:
    std::vector<TweenPtr> Snapshot() const;
    void DropFinished();

    std::vector<TweenPtr> _tweens;
    Engine* _engine = nullptr;
    bool _ticking = false;
};

}  // namespace ringfort
