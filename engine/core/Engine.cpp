/*
 * Drives one engine per thread: the constructor claims the thread-local _current, Tick runs the
 * frame's phases in a fixed order, and the destructor takes things down while _current still
 * points here. ForEachScene carries scene phases and application events to the persistent scene
 * first, then to the active one if there is one. Frame systems are borrowed pointers, so they must
 * be removed before they die.
 */
#include "engine/core/Engine.h"

#include "engine/core/FrameSystem.h"
#include "engine/core/Input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ringfort {

// The pool's threads count as this engine's, so a job can post its result with MainThread::Main().
Engine::Engine(std::size_t workerThreads) : _workers(workerThreads, [this] { _current = this; }) {
    if (_current) {
        std::fprintf(stderr, "Engine: a second engine was created on a thread that has one\n");
        std::abort();
    }
    _current = this;
    // Made after _current is set, so code that runs while the scenes are built can already call
    // Instance.
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Jobs finish first, since they may still post to members torn down below.
    _workers.WaitIdle();
    _scenes.reset();                               // components may still reach the engine while they are destroyed
    std::vector<FrameSystem*> systems = _systems;  // a system may remove itself while told
    for (FrameSystem* system : systems) system->OnEngineShutdown();
    _locals.Clear();  // their destructors may still ask for this engine
    _current = nullptr;
}

Engine& Engine::Instance() {
    if (!_current) {
        std::fprintf(stderr, "Engine: used on a thread that has no engine\n");
        std::abort();
    }
    return *_current;
}

void Engine::OnNodeFreed(Node& node) {
    _scheduler.OnNodeFreed(node);
    for (FrameSystem* system : _systems) system->OnNodeFreed(node);
}

template <class Fn>
void Engine::ForEachScene(Fn&& fn) {
    fn(_scenes->PersistentScene());
    if (Scene* active = _scenes->ActiveScene()) fn(*active);
}

void Engine::Tick(float realDeltaSeconds) {
    _clock.BeginFrame(realDeltaSeconds);
    _mainThread.RunPending();
    ForEachScene([](Scene& s) { s.RunStarts(); });

    _fixedAccumulator += realDeltaSeconds;
    _clock.InFixedStep = true;
    // Runs whole steps and carries the rest over: with a step of 0.02 and a frame of 0.05, two
    // steps run and about 0.01 waits for the next frame.
    while (_fixedAccumulator >= _clock.FixedDeltaTime) {
        _fixedAccumulator -= _clock.FixedDeltaTime;
        ForEachScene([](Scene& s) { s.RunFixedUpdates(); });
    }
    _clock.InFixedStep = false;

    ForEachScene([](Scene& s) { s.RunUpdates(); });
    _scheduler.Tick(realDeltaSeconds);
    // By index, because a system may add another while it ticks and push_back can move the
    // storage; the new one then ticks this frame too.
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->Tick(realDeltaSeconds);
    ForEachScene([](Scene& s) { s.RunLateUpdates(); });
    ForEachScene([](Scene& s) { s.FlushDestroyed(); });
    _scenes->ApplyPendingLoad();
    // Last, so the phases above still see this frame's press and release flags.
    Input::EndFrame();
}

void Engine::AddSystem(FrameSystem& system) {
    if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) _systems.push_back(&system);
}

void Engine::RemoveSystem(FrameSystem& system) { std::erase(_systems, &system); }

void Engine::SendApplicationPause(bool paused) {
    ForEachScene([paused](Scene& s) { s.BroadcastApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachScene([focused](Scene& s) { s.BroadcastApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachScene([](Scene& s) { s.BroadcastApplicationQuit(); });
}

}  // namespace ringfort
