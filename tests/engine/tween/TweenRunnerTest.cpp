/*
 * Steps an Engine through chosen frame lengths and checks how TweenRunner counts, kills and drops
 * the tweens it plays. A new tween is counted by TweenRunner::Main() at once, without being handed
 * over, so a test makes its Engine before its first tween. Setters and callbacks write into Probe
 * and EventLog objects, whose contents are then compared with the expected lists. The component
 * tests cross a table of ways to bind a tween with a table of later actions, and play a twin on a
 * living component beside the doomed one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/core/ComponentEnds.h"
#include "tests/engine/tween/TweenProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ringfort;
using ringfort::testing::AllEndings;
using ringfort::testing::DoomedAndSurvivor;
using ringfort::testing::Ending;
using ringfort::testing::EndingName;
using ringfort::testing::EventLog;
using ringfort::testing::Probe;

namespace {

// A paused tween still counts as active. Of the three, shortOne completes in the 0.5 s frame,
// longOne is killed by hand, and the one left at the end is the paused interval.
TEST(TweenRunner, CountsTweensUntilTheyAreKilledOrComplete) {
    Engine engine{1};
    Probe<float> probe;
    TweenPtr shortOne = Tween::Float(0.0f, 1.0f, 0.5f, probe.Setter());
    TweenPtr longOne = Tween::Float(0.0f, 1.0f, 2.0f, probe.Setter());
    TweenPtr paused = Tween::Interval(1.0f);
    paused->Pause();
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 3u);
    engine.Tick(0.5f);
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 2u);
    longOne->Kill();
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 1u);
}

TEST(TweenRunner, KillAllWithOrWithoutCompleting) {
    Engine engine{1};
    // Both passes share one engine, which works because KillAll leaves the runner empty for the
    // next pass.
    for (bool complete : {false, true}) {
        Probe<float> probe;
        EventLog log;
        Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->OnComplete(log.Note("a complete")).OnKill(log.Note("a kill"));
        Tween::Float(0.0f, 2.0f, 1.0f, probe.Setter())->OnComplete(log.Note("b complete")).OnKill(log.Note("b kill"));
        engine.Tick(0.25f);
        TweenRunner::Main().KillAll(complete);
        EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
        if (complete) {
            // Each tween completes and is killed before the next one is touched, in the order they
            // were made. The last value is therefore 2, the end of the second tween.
            EXPECT_EQ(log.Events, (std::vector<std::string>{"a complete", "a kill", "b complete", "b kill"}));
            EXPECT_EQ(probe.Last(), 2.0f);
        } else {
            EXPECT_EQ(log.Events, (std::vector<std::string>{"a kill", "b kill"}));
            // One value per tween from the single 0.25 s frame. Killing without completing must
            // not call the setters again.
            EXPECT_EQ(probe.Values.size(), 2u);
        }
    }
}

TEST(TweenRunner, KillOwnedByStopsOnlyThatNodesTweens) {
    Engine engine{1};
    Node* beam = engine.Scenes().PersistentScene().CreateNode("beam");
    Node* other = engine.Scenes().PersistentScene().CreateNode("other");
    Probe<float> probe;
    Tween::Float(1.0f, 0.0f, 0.5f, probe.Setter())->SetOwner(beam);
    SequencePtr s = Sequence::Create();
    // The sequence gets no owner of its own; only its element belongs to beam.
    s->Append(Tween::Float(0.0f, 1.0f, 0.5f, probe.Setter())->SetOwner(beam));
    TweenPtr kept = Tween::Interval(1.0f);
    kept->SetOwner(other);
    // The count is 2: one for the loose tween and one for the sequence, which ends as a whole
    // because its element is owned by beam.
    EXPECT_EQ(TweenRunner::Main().KillOwnedBy(*beam), 2u);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(s->IsActive());
}

TEST(TweenRunner, TweensDieWithTheirEngineAndANewEngineGetsAFreshRunner) {
    Probe<float> old;
    EventLog log;
    // Declared outside the engine's block so that the handle outlives the engine and the tween's
    // state can still be asked afterwards.
    TweenPtr leftOver;
    {
        Engine first{1};
        leftOver = Tween::Float(0.0f, 1.0f, 1.0f, old.Setter());
        leftOver->OnKill(log.Note("kill")).OnComplete(log.Note("complete"));
        first.Tick(0.25f);
    }
    EXPECT_FALSE(leftOver->IsActive());
    EXPECT_TRUE(log.Events.empty());  // nothing of a dead engine's scenes is called back

    auto second = std::make_unique<Engine>(1);
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
    Probe<float> fresh;
    Tween::Float(0.0f, 1.0f, 1.0f, fresh.Setter())->SetEase(Ease::Linear);
    second->Tick(0.5f);
    EXPECT_EQ(fresh.Values, (std::vector<float>{0.5f}));
    // Still the one value from the first engine's frame: the second engine's tick must not move a
    // tween left over from the first.
    EXPECT_EQ(old.Values.size(), 1u);
}

// --- tweens bound to a component ---

struct Binding {
    const char* Name;
    // Builds a running tween bound to the given component. The probe and the log are captured by
    // address, so they must stay in place while the tween can still play.
    std::function<TweenPtr(ComponentHandle<>, Probe<float>&, EventLog&)> Make;
};

// Each entry moves 0 to 1 in one second and logs "complete" and "kill", so the same checks fit
// them all. They differ in where the owner sits: on a plain tween, on a whole sequence, or on one
// element inside a sequence.
const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings{
        {"a tween bound itself",
         [](ComponentHandle<> c, Probe<float>& probe, EventLog& log) {
             TweenPtr tween = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
             tween->OnUpdate(log.Note("update")).OnComplete(log.Note("complete")).OnKill(log.Note("kill")).SetOwner(c);
             return tween;
         }},
        {"a bound sequence",
         [](ComponentHandle<> c, Probe<float>& probe, EventLog& log) {
             SequencePtr sequence = Sequence::Create();
             sequence->Append(Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())).AppendCallback(log.Note("callback"));
             sequence->OnComplete(log.Note("complete")).OnKill(log.Note("kill")).SetOwner(c);
             return TweenPtr(sequence);
         }},
        {"a sequence with a bound element",
         [](ComponentHandle<> c, Probe<float>& probe, EventLog& log) {
             SequencePtr sequence = Sequence::Create();
             // The owner is set on the element only. When its component goes, the whole sequence
             // has to stop, or the callback appended after the element would still run.
             sequence->Append(Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->SetOwner(c))
                 .AppendCallback(log.Note("callback"));
             sequence->OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
             return TweenPtr(sequence);
         }},
    };
    return bindings;
}

struct AfterTheEnd {
    const char* Name;
    std::function<void(Engine&, const TweenPtr&)> Act;
};

// Each action is applied to the doomed tween and to its surviving twin. On the first it must have
// no effect, while the second must end by it.
const std::vector<AfterTheEnd>& ActionsAfterTheEnd() {
    static const std::vector<AfterTheEnd> actions{
        {"the runner plays on", [](Engine& e, const TweenPtr&) { e.Tick(2.0f); }},
        {"it is completed", [](Engine&, const TweenPtr& t) { t->Kill(true); }},
        {"it is killed", [](Engine&, const TweenPtr& t) { t->Kill(false); }},
        {"it is restarted",
         [](Engine& e, const TweenPtr& t) {
             t->Restart();
             // Two seconds are enough for a restarted one-second tween to reach its end, so the
             // survivor is finished after this action too.
             e.Tick(2.0f);
         }},
    };
    return actions;
}

TEST(TweenRunner, ATweenBoundToADestroyedComponentIsDroppedWithoutAnyCallbackWhileOthersPlay) {
    for (const Binding& binding : Bindings()) {
        for (const AfterTheEnd& action : ActionsAfterTheEnd()) {
            for (Ending ending : AllEndings()) {
                SCOPED_TRACE(std::string(binding.Name) + ", " + action.Name + ", " + EndingName(ending));
                Engine engine{1};
                DoomedAndSurvivor stage(engine);
                Probe<float> doomedValues, survivorValues;
                EventLog doomedLog, survivorLog;
                TweenPtr doomed = binding.Make(ComponentHandle(stage.Doomed()), doomedValues, doomedLog);
                TweenPtr survivor = binding.Make(ComponentHandle(stage.Survivor()), survivorValues, survivorLog);
                engine.Tick(0.016f);
                engine.Tick(0.25f);  // both are under way
                ASSERT_FALSE(doomedValues.Values.empty());
                // Snapshots are needed because the log may already hold entries: the plain tween
                // notes "update" for the frames played so far. Only what is added after the
                // component's end counts as a failure.
                std::size_t valuesBefore = doomedValues.Values.size();
                std::vector<std::string> eventsBefore = doomedLog.Events;

                stage.End(ending);
                action.Act(engine, doomed);
                action.Act(engine, survivor);
                engine.Tick(2.0f);

                EXPECT_EQ(doomedValues.Values.size(), valuesBefore);
                EXPECT_EQ(doomedLog.Events, eventsBefore);
                EXPECT_FALSE(doomed->IsActive());
                EXPECT_FALSE(doomed->IsComplete());
                // The twin bound to a living component ends by the action's own rules.
                EXPECT_FALSE(survivor->IsActive());
                // Holds for completing and for plain killing alike, since "kill" is logged last in
                // both.
                EXPECT_EQ(survivorLog.Events.back(), "kill");
                EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
            }
        }
    }
}

TEST(TweenRunner, ABoundTweenPlaysToItsEndWhileItsComponentLives) {
    for (const Binding& binding : Bindings()) {
        SCOPED_TRACE(binding.Name);
        Engine engine{1};
        DoomedAndSurvivor stage(engine);
        Probe<float> values;
        EventLog log;
        TweenPtr tween = binding.Make(ComponentHandle(stage.Doomed()), values, log);
        // Two seconds in all for one-second tweens, so the last two frames also show that nothing
        // is logged after "kill".
        for (int i = 0; i < 4; ++i) engine.Tick(0.5f);
        EXPECT_EQ(values.Last(), 1.0f);
        EXPECT_TRUE(tween->IsComplete());
        // Guards the index size() - 2 below, which would wrap around on a shorter log.
        ASSERT_GE(log.Events.size(), 2u);
        EXPECT_EQ(log.Events[log.Events.size() - 2], "complete");
        EXPECT_EQ(log.Events.back(), "kill");
    }
}

}  // namespace
