#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerPool.h"

#include <vector>

namespace ringfort {

class FrameSystem;

/// The running engine: scenes, the scheduler, the main-thread dispatcher, the worker pool and
/// the frame systems. Exactly one exists at a time (the game's, or a test's); Tick runs one frame.
class Engine {
public:
    explicit Engine(std::size_t workerThreads = 2);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine that exists now; aborts when there is none.
    static Engine& Instance();
    static bool HasInstance() { return _instance != nullptr; }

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

    /// Asks the application loop to stop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    SceneManager& Scenes() { return *_scenes; }
    Scheduler& GetScheduler() { return _scheduler; }
    MainThread& GetMainThread() { return _mainThread; }
    WorkerPool& GetWorkers() { return _workers; }

private:
    template <class Fn>
    void ForEachScene(Fn&& fn);

    static inline Engine* _instance = nullptr;

    MainThread _mainThread;
    WorkerPool _workers;
    Scheduler _scheduler;
    std::vector<FrameSystem*> _systems;
    std::unique_ptr<SceneManager> _scenes;
    float _fixedAccumulator = 0.0f;
    bool _quitRequested = false;
};

}  // namespace ringfort
