/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them from
 * the engine's ticks. Probes record the values written and the event log records callback order,
 * so tests can compare whole histories, not just end states. A tween leaves the runner once a live
 * sequence takes it, and from then on the sequence drives, loops, rewinds and kills it. Many of
 * the times are binary fractions, so float results can be compared exactly.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/tween/TweenProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ringfort;
using ringfort::testing::EventLog;
using ringfort::testing::Probe;

namespace {

using Floats = std::vector<float>;
using Events = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Tick(dt);
    }
    /// A linear 0..1 tween of duration seconds that writes into probe.
    static TweenPtr Ramp(Probe<float>& probe, float duration) {
        TweenPtr t = Tween::Float(0.0f, 1.0f, duration, probe.Setter());
        t->SetEase(Ease::Linear);
        return t;
    }

    Engine engine{1};
    EventLog log;
};

// --- placing elements on the timeline ---

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceElementsOnTheTimeline) {
    Probe<float> a, b, c, d;
    SequencePtr s = Sequence::Create();
    s->Append(Ramp(a, 1.0f))           // 0 .. 1
        .Append(Ramp(b, 0.5f))         // 1 .. 1.5
        .Join(Ramp(c, 1.0f))           // 1 .. 2, with b
        .Insert(0.5f, Ramp(d, 0.25f))  // 0.5 .. 0.75
        .AppendInterval(0.5f);         // end 2.5
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    EXPECT_EQ(s->ElementCount(), 4u);
    // At 0.5, a writes 0.5 and d its start. At 1.0, a and d end while b and c start at 0. At 1.5,
    // b ends and c is at 0.5.
    Frames(3, 0.5f);  // at 0.5, 1.0, 1.5
    EXPECT_EQ(a.Values, (Floats{0.5f, 1.0f}));
    EXPECT_EQ(b.Values, (Floats{0.0f, 1.0f}));
    EXPECT_EQ(c.Values, (Floats{0.0f, 0.5f}));
    EXPECT_EQ(d.Values, (Floats{0.0f, 1.0f}));
    EXPECT_TRUE(s->IsActive());
    Frames(2, 0.5f);  // 2.0, then the interval ends at 2.5
    EXPECT_EQ(c.Last(), 1.0f);
    EXPECT_FALSE(s->IsActive());
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(SequenceTest, JoinFollowsTheLastInsertAndIntervalExtendsOnlyTheEnd) {
    Probe<float> a, b, c;
    SequencePtr s = Sequence::Create();
    // The order of calls matters: b joins a at 2, PrependInterval shifts both to 3, and c is
    // appended at the new end 4 and runs to 5.
    s->Insert(2.0f, Ramp(a, 1.0f)).Join(Ramp(b, 0.5f)).PrependInterval(1.0f).Append(Ramp(c, 1.0f));
    EXPECT_FLOAT_EQ(s->Duration(), 5.0f);  // a and b at 3, c appended at 4
    Frames(5, 0.5f);
    EXPECT_TRUE(a.Values.empty());
    EXPECT_TRUE(b.Values.empty());
    Frames(3, 0.5f);  // 3.0, 3.5, 4.0
    EXPECT_EQ(a.Values, (Floats{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(b.Values, (Floats{0.0f, 1.0f}));
    EXPECT_EQ(c.Values, (Floats{0.0f}));
}

TEST_F(SequenceTest, ElementDelaysAndLoopsTakeTheirPlaceOnTheTimeline) {
    // A pop that grows and shrinks back, then a rise that waits a second while a fade runs.
    Probe<float> scale, rise, fade;
    SequencePtr s = Sequence::Create();
    TweenPtr pop = Tween::Float(1.0f, 1.5f, 0.5f, scale.Setter());
    pop->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    s->Append(pop);
    // The yoyo pop fills 0 to 1 with its two loops. Both next elements are placed at 1, but the
    // rise waits until 2 and ends at 3, while the fade runs from 1 to 2.
    s->Append(Ramp(rise, 1.0f)->SetDelay(1.0f)).Join(Ramp(fade, 1.0f));
    EXPECT_FLOAT_EQ(s->Duration(), 3.0f);
    Frames(3, 0.5f);  // 1.5
    EXPECT_EQ(scale.Values, (Floats{1.5f, 1.0f}));
    EXPECT_TRUE(rise.Values.empty());
    EXPECT_EQ(fade.Values, (Floats{0.0f, 0.5f}));
    Frames(3, 0.5f);  // 2.0, 2.5, 3.0
    EXPECT_EQ(rise.Values, (Floats{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(fade.Last(), 1.0f);
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(SequenceTest, AddedTweensLeaveTheRunnerAndAnswerOnlyToTheSequence) {
    Probe<float> a;
    TweenPtr t = Ramp(a, 1.0f);
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 1u);
    SequencePtr s = Sequence::Create();
    s->AppendInterval(1.0f).Append(t);
    EXPECT_TRUE(t->IsNested());
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 1u);  // the sequence alone
    // Both calls have no effect on a nested tween: it still plays and is halfway at 1.5 s, 0.5 s
    // after its start at 1.
    t->Kill();
    t->Pause();
    engine.Tick(0.5f);
    EXPECT_TRUE(a.Values.empty());  // not played by the runner during the interval
    engine.Tick(1.0f);
    EXPECT_EQ(a.Values, (Floats{0.5f}));
    EXPECT_TRUE(t->IsActive());
}

TEST_F(SequenceTest, AddingTheSameTweenTwiceOrASequenceToItselfIsIgnored) {
    Probe<float> a;
    TweenPtr t = Ramp(a, 1.0f);
    SequencePtr s = Sequence::Create();
    SequencePtr other = Sequence::Create();
    // The second Append of t and the sequence itself are ignored, and other cannot take a tween
    // that s already holds.
    s->Append(t).Append(t).Append(s);
    other->Append(t);
    EXPECT_EQ(s->ElementCount(), 1u);
    EXPECT_EQ(other->ElementCount(), 0u);
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
}

TEST_F(SequenceTest, TheSequencesEaseBendsItsTimeline) {
    Probe<float> a, b;
    SequencePtr s = Sequence::Create();
    s->Append(Ramp(a, 1.0f)).Append(Ramp(b, 1.0f));
    EXPECT_EQ(s->GetEase(), Ease::Linear);
    // The ease applies to the whole 2 s timeline: at 1 s it gives 0.25 * 2 = 0.5, and at 1.5 s
    // 0.5625 * 2 = 1.125, which is 0.125 into b.
    s->SetEase(Ease::InQuad);
    engine.Tick(1.0f);  // half the time: a quarter of the 2 s timeline
    EXPECT_EQ(a.Values, (Floats{0.5f}));
    EXPECT_TRUE(b.Values.empty());
    engine.Tick(0.5f);  // three quarters: 0.5625 of it
    EXPECT_EQ(a.Last(), 1.0f);
    EXPECT_EQ(b.Values, (Floats{0.125f}));
}

TEST_F(SequenceTest, ATweenAddedToADeadSequencePlaysOnItsOwn) {
    Probe<float> a;
    SequencePtr s = Sequence::Create();
    s->Kill();
    TweenPtr t = Ramp(a, 1.0f);
    // The killed sequence does not take the tween, so the runner keeps playing it.
    s->Append(t);
    EXPECT_FALSE(t->IsNested());
    engine.Tick(0.5f);
    EXPECT_EQ(a.Values, (Floats{0.5f}));
}

// --- callbacks ---

TEST_F(SequenceTest, OneLongFrameAppliesEveryElementAndFiresCallbacksInTimelineOrder) {
    Probe<float> value;
    SequencePtr s = Sequence::Create();
    s->AppendCallback(log.Note("start"))
        .Append(Tween::Float(0.0f, 1.0f, 0.1f, value.Setter())->OnComplete(log.Note("first done")))
        .AppendCallback(log.Note("between"))
        .Append(Tween::Float(1.0f, 2.0f, 0.1f, value.Setter())->OnComplete(log.Note("second done")))
        .InsertCallback(0.05f, log.Note("inside first"))
        .AppendCallback(log.Note("end"));
    s->OnComplete(log.Note("sequence done"));
    // One frame goes far past the 0.2 s timeline. Each tween writes its end value once, and the
    // callback inserted at 0.05 fires second because time decides, not the order of the calls.
    engine.Tick(5.0f);
    EXPECT_EQ(value.Values, (Floats{1.0f, 2.0f}));
    EXPECT_EQ(log.Events,
              (Events{"start", "inside first", "first done", "between", "second done", "end", "sequence done"}));
}

TEST_F(SequenceTest, CallbacksFireOnceWhenThePlayHeadReachesThem) {
    SequencePtr s = Sequence::Create();
    s->AppendInterval(1.0f).InsertCallback(0.0f, log.Note("at 0")).InsertCallback(0.5f, log.Note("at 0.5"));
    s->AppendCallback(log.Note("at 1"));
    engine.Tick(0.25f);
    EXPECT_EQ(log.Events, (Events{"at 0"}));
    engine.Tick(0.25f);  // lands exactly on 0.5
    engine.Tick(0.25f);
    EXPECT_EQ(log.Events, (Events{"at 0", "at 0.5"}));
    // Reaches 1 and then ticks once more, to show that a finished sequence does not repeat its
    // last callback.
    engine.Tick(0.25f);
    engine.Tick(0.25f);
    EXPECT_EQ(log.Events, (Events{"at 0", "at 0.5", "at 1"}));
}

TEST_F(SequenceTest, ASequenceOfOnlyCallbacksRunsThemAllOnItsFirstFrame) {
    SequencePtr s = Sequence::Create();
    s->AppendCallback(log.Note("a")).AppendCallback(log.Note("b"));
    s->OnComplete(log.Note("done"));
    EXPECT_FLOAT_EQ(s->Duration(), 0.0f);
    // A zero duration still needs one tick to run; callbacks at the same time keep the order they
    // were added in.
    engine.Tick(0.016f);
    EXPECT_EQ(log.Events, (Events{"a", "b", "done"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ACallbackKillingTheSequenceStopsTheRestOfTheTimeline) {
    Probe<float> late;
    SequencePtr s = Sequence::Create();
    // The kill comes from inside the sequence's own playback, at 0.5 within a 2 s frame, so
    // playback has to stop there: the tween after it writes nothing and OnComplete stays silent.
    s->AppendInterval(0.5f).AppendCallback([&] { s->Kill(); }).Append(Ramp(late, 0.5f));
    s->OnKill(log.Note("killed")).OnComplete(log.Note("completed"));
    engine.Tick(2.0f);
    EXPECT_TRUE(late.Values.empty());
    EXPECT_EQ(log.Events, (Events{"killed"}));
}

// --- loops ---

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndForth) {
    // A tap: rotate, shrink and move together over 0.1 s, six times as a yo-yo.
    Probe<float> rotation, scale;
    SequencePtr s = Sequence::Create();
    s->Append(Tween::Float(0.0f, 10.0f, 0.25f, rotation.Setter())->SetEase(Ease::Linear))
        .Join(Tween::Float(1.0f, 0.5f, 0.25f, scale.Setter())->SetEase(Ease::Linear));
    // Six loops of 0.25 s make 1.5 s. Odd passes run forward and even ones back, so the sixth ends
    // at the start values.
    s->SetLoops(6, LoopType::Yoyo);
    s->OnComplete(log.Note("done"));
    EXPECT_FLOAT_EQ(s->Duration(true), 1.5f);
    Frames(3, 0.125f);  // 0.125 forward, 0.25 the turn, 0.375 on the way back
    EXPECT_EQ(rotation.Values, (Floats{5.0f, 10.0f, 5.0f}));
    EXPECT_EQ(scale.Values, (Floats{0.75f, 0.5f, 0.75f}));
    Frames(9, 0.125f);  // 1.5
    EXPECT_EQ(rotation.Last(), 0.0f);
    EXPECT_EQ(scale.Last(), 1.0f);
    EXPECT_EQ(log.Events, (Events{"done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindEveryElementAndReplayCallbacks) {
    Probe<float> a, b;
    SequencePtr s = Sequence::Create();
    s->AppendCallback(log.Note("loop")).Append(Ramp(a, 1.0f)).Append(Ramp(b, 1.0f));
    s->SetLoops(2);
    Frames(3, 1.0f);                                        // 1, 2, then 3 = the middle of the second loop
    EXPECT_EQ(a.Values, (Floats{1.0f, 0.0f, 1.0f}));        // rewound, then played again
    EXPECT_EQ(b.Values, (Floats{0.0f, 1.0f, 0.0f, 0.0f}));  // rewound, then reached at its start
    EXPECT_EQ(log.Events, (Events{"loop", "loop"}));
    engine.Tick(1.0f);
    EXPECT_EQ(b.Last(), 1.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, ASequenceInsideASequencePlaysOnItsParentsTimeline) {
    Probe<float> inner, after;
    SequencePtr child = Sequence::Create();
    child->Append(Ramp(inner, 0.5f)).AppendCallback(log.Note("child end"));
    // Two passes of 0.5 s make the child 1 s long, from 0.5 to 1.5 on the parent. Its end callback
    // sits at the turn and fires once, not again on the way back.
    child->SetLoops(2, LoopType::Yoyo);
    SequencePtr parent = Sequence::Create();
    parent->AppendInterval(0.5f).Append(child).Append(Ramp(after, 0.5f));
    EXPECT_FLOAT_EQ(parent->Duration(), 2.0f);
    Frames(3, 0.5f);  // 0.5, 1.0, 1.5
    EXPECT_EQ(inner.Values, (Floats{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(log.Events, (Events{"child end"}));
    EXPECT_EQ(after.Values, (Floats{0.0f}));
}

// --- control ---

TEST_F(SequenceTest, KillCompletingPutsEveryElementAtItsEndAndSkipsInnerCallbacks) {
    Probe<float> a, b;
    SequencePtr s = Sequence::Create();
    s->Append(Ramp(a, 1.0f)).AppendCallback(log.Note("inner")).Append(Ramp(b, 1.0f));
    s->OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    engine.Tick(0.5f);
    // b has not started at 0.5 s but is still put at its end value. The callback between the
    // elements is skipped, and OnComplete fires before OnKill.
    s->Kill(true);
    EXPECT_EQ(a.Last(), 1.0f);
    EXPECT_EQ(b.Last(), 1.0f);
    EXPECT_EQ(log.Events, (Events{"complete", "kill"}));
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillStopsEveryElementWhereItIs) {
    Probe<float> a;
    TweenPtr element = Ramp(a, 1.0f);
    // A nested element keeps its own OnKill, which fires before the sequence's.
    element->OnKill(log.Note("element kill"));
    SequencePtr s = Sequence::Create();
    s->Append(element);
    s->OnKill(log.Note("sequence kill"));
    engine.Tick(0.25f);
    s->Kill();
    Frames(4, 0.25f);
    EXPECT_EQ(a.Values, (Floats{0.25f}));
    EXPECT_FALSE(element->IsActive());
    EXPECT_EQ(log.Events, (Events{"element kill", "sequence kill"}));
}

TEST_F(SequenceTest, PauseAndRestartControlTheWholeTimeline) {
    Probe<float> a, b;
    SequencePtr s = Sequence::Create();
    s->Append(Ramp(a, 0.5f)).Append(Ramp(b, 0.5f));
    // Leaves a finished and b at 0.5; the paused frames that follow must not add to b.
    Frames(3, 0.25f);  // 0.75
    s->Pause();
    Frames(3, 0.25f);
    EXPECT_EQ(b.Values, (Floats{0.0f, 0.5f}));
    // Writes the start values at once, without a tick, and also lifts the pause, so the next frame
    // plays a again.
    s->Restart();
    EXPECT_EQ(a.Last(), 0.0f);
    EXPECT_EQ(b.Last(), 0.0f);
    engine.Tick(0.25f);
    EXPECT_EQ(a.Last(), 0.5f);
    EXPECT_EQ(b.Last(), 0.0f);
}

TEST_F(SequenceTest, FreeingTheOwnerOfAnyElementKillsTheSequence) {
    Node* node = engine.Scenes().PersistentScene().CreateNode("badge");
    SequencePtr s = Sequence::Create();
    // The node owns the elements, not the sequence, so the sequence has to follow its elements'
    // owners and die with them, without completing.
    s->Append(NodeTweens::Scale(*node, 1.1f, 0.15f)).Append(NodeTweens::Scale(*node, 1.0f, 0.1f));
    s->OnKill(log.Note("kill")).OnComplete(log.Note("complete"));
    engine.Tick(0.05f);
    node->Destroy();
    engine.Tick(0.05f);
    Frames(5, 0.05f);
    EXPECT_EQ(log.Events, (Events{"kill"}));
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
}

TEST_F(SequenceTest, ALaterNodeTweenStartsFromWhereTheEarlierOneLeftTheNode) {
    Node* node = engine.Scenes().PersistentScene().CreateNode("badge");
    node->SetLocalScale({0.0f, 0.0f});
    SequencePtr s = Sequence::Create();
    // The first tween ends at 0.15 with scale 1.1. At 0.2 the second is halfway from 1.1 to 1,
    // which is 1.05; with a start of 0 read at creation it would be 0.5.
    s->Append(NodeTweens::Scale(*node, 1.1f, 0.15f))
        .Append(NodeTweens::Scale(*node, 1.0f, 0.1f)->SetEase(Ease::Linear));
    engine.Tick(0.2f);  // crosses the first element and half of the second
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.05f);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 1.05f);
}

}  // namespace
