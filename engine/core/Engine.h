#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EngineLocals.h"
#include "engine/core/InputState.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerPool.h"

#include <vector>

namespace ringfort {

class FrameSystem;

/// The running engine: scenes, the scheduler, the main-thread dispatcher, the worker pool, the
/// frame systems, the clock, the input state and the per-engine state of the upper layers. A
/// thread has at most one engine at a time; engines on different threads share nothing, so
/// several can run in one process. The engine's worker threads see it as theirs too (to post
/// results to it). Tick runs one frame.
class Engine {
public:
    explicit Engine(std::size_t workerThreads = 2);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// This thread's engine; aborts when there is none.
    static Engine& Instance();
    /// This thread's engine, or nullptr.
    static Engine* Current() { return _current; }
    static bool HasInstance() { return _current != nullptr; }

    /// Runs one frame of realDeltaSeconds: posted callbacks, starts, fixed updates, updates,
    /// waits, frame systems, late updates, deferred destruction, then a requested scene load.
    void Tick(float realDeltaSeconds);

    /// Adds a frame system ticked after the waits (not owned); systems tick in the order added.
    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    /// Tells every component the app was paused or resumed, focused or not, or is quitting.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    /// Scene side: a node is about to be freed, so the scheduler and the systems drop what they
    /// hold for it.
    void OnNodeFreed(Node& node);

    /// Asks the application loop to stop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// Whether anyone looks at what this engine shows. The simulator turns it off: UI layout,
    /// scroll views and purely visual animation then skip their per-frame work, while every
    /// rule of the game runs as before.
    void SetPresentationShown(bool shown) { _presentationShown = shown; }
    bool PresentationShown() const { return _presentationShown; }
    /// This thread's engine's PresentationShown; true on a thread with no engine.
    static bool IsPresentationShown() { return !_current || _current->_presentationShown; }

    SceneManager& Scenes() { return *_scenes; }
    Scheduler& GetScheduler() { return _scheduler; }
    MainThread& GetMainThread() { return _mainThread; }
    WorkerPool& GetWorkers() { return _workers; }
    Clock& GetClock() { return _clock; }
    InputState& GetInput() { return _input; }
    /// This engine's T (physics worlds, pools, cameras...), made on first use, freed with it.
    template <class T>
    T& Local() {
        return _locals.Get<T>();
    }

private:
    template <class Fn>
    void ForEachScene(Fn&& fn);

    static inline thread_local Engine* _current = nullptr;

    Clock _clock;
    InputState _input;
    EngineLocals _locals;
    MainThread _mainThread;
    WorkerPool _workers;
    Scheduler _scheduler;
    std::vector<FrameSystem*> _systems;
    std::unique_ptr<SceneManager> _scenes;
    float _fixedAccumulator = 0.0f;
    bool _quitRequested = false;
    bool _presentationShown = true;
};

}  // namespace ringfort
