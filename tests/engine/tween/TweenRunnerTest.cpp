#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/tween/TweenProbe.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ringfort;
using ringfort::testing::EventLog;
using ringfort::testing::Probe;

namespace {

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
    for (bool complete : {false, true}) {
        Probe<float> probe;
        EventLog log;
        Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->OnComplete(log.Note("a complete")).OnKill(log.Note("a kill"));
        Tween::Float(0.0f, 2.0f, 1.0f, probe.Setter())->OnComplete(log.Note("b complete")).OnKill(log.Note("b kill"));
        engine.Tick(0.25f);
        TweenRunner::Main().KillAll(complete);
        EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
        if (complete) {
            EXPECT_EQ(log.Events, (std::vector<std::string>{"a complete", "a kill", "b complete", "b kill"}));
            EXPECT_EQ(probe.Last(), 2.0f);
        } else {
            EXPECT_EQ(log.Events, (std::vector<std::string>{"a kill", "b kill"}));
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
    s->Append(Tween::Float(0.0f, 1.0f, 0.5f, probe.Setter())->SetOwner(beam));
    TweenPtr kept = Tween::Interval(1.0f);
    kept->SetOwner(other);
    EXPECT_EQ(TweenRunner::Main().KillOwnedBy(*beam), 2u);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(s->IsActive());
}

TEST(TweenRunner, TweensDieWithTheirEngineAndANewEngineGetsAFreshRunner) {
    Probe<float> old;
    EventLog log;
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
    EXPECT_EQ(old.Values.size(), 1u);
}

}  // namespace
