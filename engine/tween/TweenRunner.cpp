/*
 * Keeps one engine's list of free-standing tweens and advances it every frame. Add stamps a tween
 * with the current frame and appends it; Tick later walks the list by index, and DropFinished
 * removes what is killed or nested. Kills can come from inside a tween's callbacks, so they loop
 * over a copy and leave the removal to Tick while _ticking is set.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ringfort {

TweenRunner::~TweenRunner() {
    // The stored pointer is only compared until it proves to be the current engine, so one that
    // has outlived its engine is not followed.
    if (_engine && Engine::HasInstance() && &Engine::Instance() == _engine) _engine->RemoveSystem(*this);
    for (const TweenPtr& tween : _tweens) tween->Discard();
}

TweenRunner& TweenRunner::Main() {
    Engine& engine = Engine::Instance();
    TweenRunner& runner = engine.Local<TweenRunner>();
    // Differs on first use and after OnEngineShutdown has reset _engine, so AddSystem runs once
    // per registration.
    if (runner._engine != &engine) {
        runner._engine = &engine;
        engine.AddSystem(runner);
    }
    return runner;
}

void TweenRunner::Add(const TweenPtr& tween) {
    if (!tween || tween->IsNested()) return;
    if (std::find(_tweens.begin(), _tweens.end(), tween) != _tweens.end()) return;
    // Tick skips stamps not below its own frame: a tween added in frame 10 first advances in frame
    // 11.
    tween->SetRegisteredFrame(Time::FrameCount());
    _tweens.push_back(tween);
}

void TweenRunner::KillAll(bool complete) {
    for (const TweenPtr& tween : Snapshot()) tween->Kill(complete);
    // Erasing during a tick would shift the indexes Tick is walking.
    if (!_ticking) DropFinished();
}

std::size_t TweenRunner::KillOwnedBy(const Node& owner, bool complete) {
    std::size_t killed = 0;
    for (const TweenPtr& tween : Snapshot()) {
        if (!tween->IsActive() || tween->IsNested() || !tween->IsBoundTo(owner)) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (!_ticking) DropFinished();
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenRunner::Tick(float realDeltaSeconds) {
    _ticking = true;
    std::uint64_t frame = Time::FrameCount();
    // Tweens registered during this tick join at the back and wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenPtr tween = _tweens[i];  // the list may grow while the tween runs its callbacks
        if (tween->IsNested() || tween->RegisteredFrame() >= frame) continue;
        tween->Advance(realDeltaSeconds);
    }
    _ticking = false;
    DropFinished();
}

void TweenRunner::OnNodeFreed(Node& node) { KillOwnedBy(node, false); }

void TweenRunner::OnEngineShutdown() {
    // The scenes are gone, so no callback may run: the tweens are dropped silently.
    std::vector<TweenPtr> tweens = std::move(_tweens);
    _tweens.clear();
    for (const TweenPtr& tween : tweens) tween->Discard();
    if (_engine) _engine->RemoveSystem(*this);
    _engine = nullptr;
}

std::vector<TweenPtr> TweenRunner::Snapshot() const { return _tweens; }

void TweenRunner::DropFinished() {
    std::vector<TweenPtr> dropped;
    std::erase_if(_tweens, [&](const TweenPtr& t) {
        // A tween nested after it was added leaves the list too, but keeps its callbacks below
        // because it is still active.
        if (t->IsActive() && !t->IsNested()) return false;
        dropped.push_back(t);
        return true;
    });
    for (const TweenPtr& tween : dropped)
        if (!tween->IsActive()) tween->ReleaseCallbacks();
}

}  // namespace ringfort
