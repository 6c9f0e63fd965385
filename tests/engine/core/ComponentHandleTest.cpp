/*
 * Destroys components in several ways and checks that handles to them go stale, and that callbacks
 * bound to them stop running. The first tests use ComponentHandle directly; the later ones bind
 * callbacks through the scheduler, a hook or a main-thread post, end the component, and only then
 * let the engine deliver. Most tests build an Engine first and then a DoomedAndSurvivor on it,
 * since the stage registers and loads its scenes through that engine. The survivor is the control:
 * its callbacks must still run, which shows that delivery took place and that only the dead
 * component's calls were dropped.
 */
#include "engine/core/ComponentHandle.h"

#include "engine/core/Engine.h"
#include "engine/core/Hook.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerPool.h"
#include "tests/engine/core/ComponentEnds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ringfort;
using ringfort::testing::AllEndings;
using ringfort::testing::Bystander;
using ringfort::testing::DoomedAndSurvivor;
using ringfort::testing::Ending;
using ringfort::testing::EndingName;

namespace {

// --- the handle itself ---

TEST(ComponentHandle, GoesStaleOnceItsComponentIsDestroyedAndOnlyThatOne) {
    // Each ending gets its own engine and stage, because End uses up the doomed component. The
    // engine is freed at the end of each pass, which matters since a thread can hold only one at a
    // time.
    for (Ending ending : AllEndings()) {
        SCOPED_TRACE(EndingName(ending));
        Engine engine{1};
        DoomedAndSurvivor stage(engine);
        ComponentHandle doomed(stage.Doomed());
        ComponentHandle survivor(stage.Survivor());
        EXPECT_TRUE(doomed.IsAlive());
        // Doomed() dereferences a pointer that End sets to null, so this comparison has to come
        // before the End call.
        EXPECT_EQ(doomed.Get(), &stage.Doomed());
        stage.End(ending);
        EXPECT_FALSE(doomed.IsAlive());
        EXPECT_FALSE(static_cast<bool>(doomed));
        EXPECT_EQ(doomed.Get(), nullptr);
        EXPECT_TRUE(survivor.IsAlive());
        EXPECT_EQ(survivor.Get(), &stage.Survivor());
    }
}

TEST(ComponentHandle, StaysAliveUntilTheEndOfTheFrameItsNodeIsDestroyedIn) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    ComponentHandle doomed(stage.Doomed());
    // Called on the node directly, not through stage.End, which would flush the destruction at
    // once and leave no gap to observe.
    stage.Doomed().GetNode().Destroy();
    EXPECT_TRUE(doomed.IsAlive());  // destruction takes effect at the end of the frame
    engine.Tick(0.016f);
    EXPECT_FALSE(doomed.IsAlive());
}

TEST(ComponentHandle, GoesStaleWhenAComponentOutsideAnySceneIsFreed) {
    // This component was never added to a node, so no scene teardown can mark the handles stale;
    // freeing the object has to do it.
    auto loose = std::make_unique<Bystander>();
    ComponentHandle handle(*loose);
    // A second handle, typed on the base class, checks that every handle to the object learns of
    // its end, not just the first one made.
    ComponentHandle<Component> second(*loose);
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_TRUE(second.IsAlive());
    loose.reset();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(second.IsAlive());
}

// Takes one handle to itself in Awake and another in OnDestroy, and reports both as text, since
// the component is gone by the time the test can look. The log is held by reference and must
// outlive the component.
class WatchesItselfDie : public Component {
public:
    explicit WatchesItselfDie(std::vector<std::string>& log) : _log(log) {}
    void Awake() override { _early = ComponentHandle(*this); }
    void OnDestroy() override {
        _log.push_back(_early.IsAlive() ? "early handle alive" : "early handle stale");
        // A handle made this late must be stale from the start, or a callback bound during
        // OnDestroy could run on a freed component.
        _log.push_back(ComponentHandle(*this).IsAlive() ? "new handle alive" : "new handle stale");
    }

private:
    std::vector<std::string>& _log;
    ComponentHandle<WatchesItselfDie> _early;
};

TEST(ComponentHandle, IsStaleAlreadyInTheComponentsOwnOnDestroy) {
    Engine engine{1};
    // Declared after the engine and so destroyed before it. The node therefore has to die in the
    // tick below, not in the engine's teardown, when OnDestroy would write to a dead vector.
    std::vector<std::string> log;
    Node* node = engine.Scenes().PersistentScene().CreateNode("n");
    node->AddComponent<WatchesItselfDie>(log);
    node->Destroy();
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"early handle stale", "new handle stale"}));
}

TEST(ComponentHandle, SurvivesAMoveToThePersistentSceneAndTheNextSceneChange) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    ComponentHandle kept(stage.Doomed());
    // The address is kept so the last check can show that the move carried over the same object
    // and did not make a new one.
    Bystander* component = &stage.Doomed();
    // Without this move, the scene change below is exactly Ending::SceneChanged, which makes the
    // handle stale.
    engine.Scenes().DontDestroyOnLoad(stage.Doomed().GetNode());
    engine.Scenes().LoadScene("Elsewhere");
    engine.Scenes().ApplyPendingLoad();
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(kept.Get(), component);
}

TEST(ComponentHandle, AnEmptyHandleIsStaleAndABaseHandleSharesTheLiveness) {
    ComponentHandle<> empty;
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_EQ(empty.Get(), nullptr);

    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    ComponentHandle<Bystander> typed(stage.Doomed());
    // Built from the other handle, not from the component, so the conversion itself has to carry
    // the liveness over.
    ComponentHandle<> base = typed;
    EXPECT_EQ(base.Get(), static_cast<Component*>(&stage.Doomed()));
    stage.End(Ending::OwnNodeDestroyed);
    EXPECT_FALSE(base.IsAlive());
    EXPECT_FALSE(typed.IsAlive());
}

TEST(ComponentHandle, GuardPassesArgumentsWhileTheComponentExistsAndDropsCallsAfter) {
    for (Ending ending : AllEndings()) {
        SCOPED_TRACE(EndingName(ending));
        Engine engine{1};
        DoomedAndSurvivor stage(engine);
        std::vector<std::string> calls;
        // The handle is a temporary that is gone after this statement, so the wrapper must itself
        // carry whatever it needs to check liveness later.
        std::function<void(int, const std::string&)> doomed =
            ComponentHandle(stage.Doomed()).Guard([&](int n, const std::string& s) {
                calls.push_back("doomed " + std::to_string(n) + s);
            });
        std::function<void(int, const std::string&)> survivor =
            ComponentHandle(stage.Survivor()).Guard([&](int n, const std::string& s) {
                calls.push_back("survivor " + std::to_string(n) + s);
            });
        doomed(1, "a");
        stage.End(ending);
        // Called after the end, so "doomed 2b" must not appear in the log, while the survivor's
        // call with 3 and "c" still does.
        doomed(2, "b");
        survivor(3, "c");
        EXPECT_EQ(calls, (std::vector<std::string>{"doomed 1a", "survivor 3c"}));
    }
}

// --- callbacks the engine delivers, bound to a component ---

struct Rig {
    Hook<> hook;
    std::vector<Subscription> subscriptions;  // held past the component's end on purpose
};

// One way for the engine to call back later. Arm binds the function to the handle without running
// it, and Deliver makes it due; tests end the component between the two.
struct Mechanism {
    const char* Name;
    int Deliveries;  // times a living component's callback runs during Deliver
    std::function<void(Rig&, ComponentHandle<>, std::function<void()>)> Arm;
    std::function<void(Engine&, Rig&)> Deliver;
};

// The lambdas capture nothing and look up Main() when called, so this one static table serves each
// new engine in turn.
const std::vector<Mechanism>& Mechanisms() {
    static const std::vector<Mechanism> mechanisms{
        {"a wait", 1, [](Rig&, ComponentHandle<> c, std::function<void()> fn) { Scheduler::Main().After(0.5, fn, c); },
         [](Engine& e, Rig&) { e.Tick(1.0f); }},
        {"a routine", 3,
         [](Rig&, ComponentHandle<> c, std::function<void()> fn) { Scheduler::Main().Every(0.1, fn, c); },
         [](Engine& e, Rig&) {
             // Three ticks of 0.1 s against an interval of 0.1 s give the 3 deliveries named in
             // this row.
             for (int i = 0; i < 3; ++i) e.Tick(0.1f);
         }},
        {"a frame wait", 1,
         [](Rig&, ComponentHandle<> c, std::function<void()> fn) { Scheduler::Main().NextFrame(fn, c); },
         [](Engine& e, Rig&) { e.Tick(0.016f); }},
        {"a hook listener", 1,
         [](Rig& rig, ComponentHandle<> c, std::function<void()> fn) {
             // The subscription is stored because dropping it would unsubscribe the listener
             // before Deliver raises the hook.
             rig.subscriptions.push_back(rig.hook.Subscribe(c, fn));
         },
         [](Engine&, Rig& rig) { rig.hook.Raise(); }},
        {"a completion posted from a worker", 1,
         [](Rig&, ComponentHandle<> c, std::function<void()> fn) {
             // The job runs on another thread, so it takes copies of the handle and the function.
             WorkerPool::Main().Submit([c, fn] { MainThread::Main().Post(c, fn); });
             // Waiting here guarantees the post is queued before the caller ends the component;
             // otherwise the outcome would depend on thread timing. The posted function itself
             // runs only in Deliver's tick.
             WorkerPool::Main().WaitIdle();
         },
         [](Engine& e, Rig&) { e.Tick(0.016f); }},
    };
    return mechanisms;
}

TEST(BoundCallbacks, ACallbackOfADestroyedComponentNeverRunsWhileOthersDo) {
    for (const Mechanism& mechanism : Mechanisms()) {
        for (Ending ending : AllEndings()) {
            SCOPED_TRACE(std::string(mechanism.Name) + ", " + EndingName(ending));
            Engine engine{2};
            DoomedAndSurvivor stage(engine);
            Rig rig;
            int doomedRuns = 0, survivorRuns = 0;
            mechanism.Arm(rig, ComponentHandle(stage.Doomed()), [&] { ++doomedRuns; });
            mechanism.Arm(rig, ComponentHandle(stage.Survivor()), [&] { ++survivorRuns; });
            stage.End(ending);
            mechanism.Deliver(engine, rig);
            EXPECT_EQ(doomedRuns, 0);
            // For the routine this is 3, for the other rows 1. A match proves Deliver really
            // fired, so the zero above is not just a delivery that never happened.
            EXPECT_EQ(survivorRuns, mechanism.Deliveries);
        }
    }
}

// The test above counts live runs only for a component in the persistent scene; this one covers a
// live component in the active scene.
TEST(BoundCallbacks, ABoundCallbackRunsAsUsualWhileItsComponentLives) {
    for (const Mechanism& mechanism : Mechanisms()) {
        SCOPED_TRACE(mechanism.Name);
        Engine engine{2};
        DoomedAndSurvivor stage(engine);
        Rig rig;
        int runs = 0;
        mechanism.Arm(rig, ComponentHandle(stage.Doomed()), [&] { ++runs; });
        mechanism.Deliver(engine, rig);
        EXPECT_EQ(runs, mechanism.Deliveries);
    }
}

TEST(BoundCallbacks, AWaitOfADestroyedComponentIsNoLongerPendingAndLeavesTheScheduler) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    // The final count is compared with this one and not with zero, so other pending waits do not
    // disturb the result.
    std::size_t before = Scheduler::Main().PendingCount();
    WaitHandle wait = Scheduler::Main().After(
        5.0, [] {}, ComponentHandle(stage.Doomed()));
    WaitHandle routine = Scheduler::Main().Every(
        5.0, [] {}, ComponentHandle(stage.Doomed()));
    EXPECT_TRUE(Scheduler::Main().IsPending(wait));
    EXPECT_TRUE(Scheduler::Main().IsPending(routine));
    stage.End(Ending::SceneChanged);
    EXPECT_FALSE(Scheduler::Main().IsPending(wait));
    EXPECT_FALSE(Scheduler::Main().Cancel(routine));
    // 0.016 s is far short of the 5 s both waits ask for, so they leave the scheduler because
    // their component is gone, not because they came due.
    engine.Tick(0.016f);
    EXPECT_EQ(Scheduler::Main().PendingCount(), before);
}

TEST(BoundCallbacks, AHookNoLongerCountsAListenerOfADestroyedComponent) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    Hook<int> hook;
    Subscription doomed = hook.Subscribe(ComponentHandle(stage.Doomed()), [](int) {});
    Subscription plain = hook.Subscribe([](int) {});
    EXPECT_EQ(hook.ListenerCount(), 2u);
    stage.End(Ending::ParentDestroyed);
    // The doomed Subscription is still held here, so the drop from 2 to 1 comes from the
    // component's end alone.
    EXPECT_EQ(hook.ListenerCount(), 1u);
    plain.Reset();
    EXPECT_FALSE(hook.HasListeners());
}

TEST(BoundCallbacks, ACallbackWhoseComponentAnEarlierOneDestroyedInTheSameDeliveryIsSkipped) {
    Engine engine{1};
    DoomedAndSurvivor stage(engine);
    std::vector<std::string> calls;
    // Applies the load inside the callback, so the doomed component dies in the middle of a
    // delivery and not at the end of the frame.
    auto endTheScene = [&] {
        calls.push_back("scene changed");
        engine.Scenes().LoadScene("Elsewhere");
        engine.Scenes().ApplyPendingLoad();
    };
    // Waits due in the same frame run in the order they were made.
    Scheduler::Main().After(0.1, endTheScene);
    Scheduler::Main().After(
        0.1, [&] { calls.push_back("doomed wait"); }, ComponentHandle(stage.Doomed()));
    Scheduler::Main().After(
        0.1, [&] { calls.push_back("survivor wait"); }, ComponentHandle(stage.Survivor()));
    // One tick of 0.2 s makes all three 0.1 s waits due in the same frame.
    engine.Tick(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene changed", "survivor wait"}));

    // The first stage's scene was replaced without going through End, so its Doomed() now refers
    // to a freed component and must not be used. A new stage loads "Stage" again with a fresh one.
    DoomedAndSurvivor second(engine);
    calls.clear();
    Hook<> hook;
    // Subscribed first because listeners run in subscription order, so the scene ends before the
    // doomed listener's turn.
    Subscription first = hook.Subscribe(endTheScene);
    Subscription doomed = hook.Subscribe(ComponentHandle(second.Doomed()), [&] { calls.push_back("doomed listener"); });
    Subscription survivor =
        hook.Subscribe(ComponentHandle(second.Survivor()), [&] { calls.push_back("survivor listener"); });
    hook.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene changed", "survivor listener"}));
}

}  // namespace
