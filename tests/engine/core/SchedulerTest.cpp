/*
 * Drives the scheduler and the main-thread queue by calling Engine::Tick with chosen frame times,
 * so no test waits for real time. Callbacks are registered through Scheduler::Main() or posted
 * from a worker, and run inside a later Tick. Each test builds its own Engine first and lets it
 * live to the end.
 */
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace ringfort;

TEST(Scheduler, WaitRunsAtTheFirstFrameAtOrAfterItsMoment) {
    Engine engine{1};
    int ranAtFrame = -1;
    // The start value -1 survives if the callback never runs, so a missed wait can't pass for a
    // frame number.
    Scheduler::Main().After(0.1, [&] { ranAtFrame = static_cast<int>(Time::FrameCount()); });
    for (int i = 0; i < 10; ++i) engine.Tick(0.016f);  // 0.096 s after 6 frames, 0.112 after 7
    EXPECT_EQ(ranAtFrame, 7);
}

TEST(Scheduler, CancelledWaitNeverRunsAndReportsItWasPending) {
    Engine engine{1};
    bool ran = false;
    WaitHandle h = Scheduler::Main().After(1.0, [&] { ran = true; });
    EXPECT_TRUE(Scheduler::Main().IsPending(h));
    EXPECT_TRUE(Scheduler::Main().Cancel(h));
    EXPECT_FALSE(Scheduler::Main().Cancel(h));
    for (int i = 0; i < 100; ++i) engine.Tick(0.02f);
    EXPECT_FALSE(ran);
}

TEST(Scheduler, RoutineRepeatsUntilCancelledAndWaitsRunInDueOrder) {
    Engine engine{1};
    std::vector<char> calls;
    Scheduler::Main().After(0.25, [&] { calls.push_back('b'); });
    Scheduler::Main().After(0.15, [&] { calls.push_back('a'); });
    WaitHandle every = Scheduler::Main().Every(0.1, [&] { calls.push_back('e'); });
    // All three moments pass in one frame: 0.1 for the routine, then 0.15 and 0.25, whatever the
    // order of registration. The routine runs once here, although three of its periods fit into
    // 0.3 s.
    engine.Tick(0.3f);  // everything due at once: by moment
    EXPECT_EQ(calls, (std::vector<char>{'e', 'a', 'b'}));
    engine.Tick(0.1f);
    Scheduler::Main().Cancel(every);
    engine.Tick(1.0f);
    EXPECT_EQ(calls, (std::vector<char>{'e', 'a', 'b', 'e'}));
}

TEST(Scheduler, NextFrameAndWaitsOwnedByAFreedNode) {
    Engine engine{1};
    Node* owner = engine.Scenes().PersistentScene().CreateNode("owner");
    int next = 0, owned = 0;
    Scheduler::Main().NextFrame([&] { ++next; });
    Scheduler::Main().After(
        0.5, [&] { ++owned; }, owner);
    EXPECT_EQ(next, 0);
    engine.Tick(0.01f);
    EXPECT_EQ(next, 1);
    // The owner goes well before the 0.5 s are up, so the later long frame would run the callback
    // if the wait had outlived its node.
    owner->Destroy();
    engine.Tick(0.01f);
    engine.Tick(1.0f);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(next, 1);
}

TEST(MainThread, WorkerResultsRunOnTheMainThreadAtTheNextFrame) {
    Engine engine{2};
    std::atomic<int> done{0};
    std::vector<int> results;
    for (int i = 0; i < 4; ++i)
        WorkerPool::Main().Submit([i, &done] {
            MainThread::Main().Post([i] {});
            ++done;
            (void)i;
        });
    WorkerPool::Main().WaitIdle();
    EXPECT_EQ(done.load(), 4);
    bool onMain = false;
    WorkerPool::Main().Submit([&] {
        MainThread::Main().Post([&] {
            onMain = MainThread::Main().IsMainThread();
            results.push_back(1);
        });
    });
    WorkerPool::Main().WaitIdle();
    // WaitIdle covers the worker's job but not what the job posted: that stays queued until the
    // next Tick, which is why the list is still empty.
    EXPECT_TRUE(results.empty());
    engine.Tick(0.016f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(onMain);
}
