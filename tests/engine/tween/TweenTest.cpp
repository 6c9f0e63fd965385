/*
 * Plays single tweens through an Engine and compares the values their setters receive with lists
 * worked out by hand. The cases cover delays, eases, loops, pausing, restarting, killing, owners,
 * and callbacks that change the set of tweens in the middle of a frame. A tween first moves in the
 * frame after the one it was made in, or in the first frame if it was made before any, and each
 * frame it plays gives one value. The length of a value list therefore also tells how many frames
 * the tween really played.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "tests/engine/tween/TweenProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

using namespace ringfort;
using ringfort::testing::EventLog;
using ringfort::testing::Probe;

namespace {

using Floats = std::vector<float>;

// The engine is declared first, so it exists before a test makes a tween and is destroyed after
// probe and log. Tests that leave tweens running rely on a dying engine not calling them back.
class TweenTest : public ::testing::Test {
protected:
    // Plays equal frames. The tests mostly use 0.25 and 0.5, which floats hold exactly, so summed
    // times and linear values can be compared without a tolerance.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Tick(dt);
    }

    Engine engine{1};
    Probe<float> probe;
    EventLog log;
};

// --- playing one tween ---

TEST_F(TweenTest, FloatTweenWaitsItsDelayThenGivesExactStartAndEnd) {
    TweenPtr t = Tween::Float(2.0f, 6.0f, 1.0f, probe.Setter());
    t->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(log.Note("complete"));
    engine.Tick(0.25f);
    EXPECT_TRUE(probe.Values.empty());  // still waiting
    // The first of these frames uses up the delay exactly and gives the start value 2. The other
    // four each add a quarter of the way from 2 to 6, which is 1.
    Frames(5, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{2.0f, 3.0f, 4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(log.Events, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    // A finished tween must not call its setter again, so the count stays at five.
    Frames(3, 0.25f);
    EXPECT_EQ(probe.Values.size(), 5u);
}

// The first frame is 0.5 s and the delay takes 0.25 of it, so the tween is already 0.25 s in. The
// next frame brings it to 0.75. Dropping the rest of the frame would make tweens late by up to a
// frame.
TEST_F(TweenTest, TheFrameThatEndsTheDelayPlaysWhatIsLeftOfIt) {
    Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->SetEase(Ease::Linear).SetDelay(0.25f);
    engine.Tick(0.5f);
    engine.Tick(0.5f);
    EXPECT_EQ(probe.Values, (Floats{0.25f, 0.75f}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    Frames(4, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.4375f, 0.75f, 0.9375f, 1.0f}));
}

// A 0.7 s frame overshoots these 0.1 s tweens. The results are compared exactly, with end values
// such as 0.3 that floats cannot hold precisely and with eases that swing past their end, so a
// last value with any rounding left in it would fail.
TEST_F(TweenTest, ALongFrameEndsTheTweenExactlyOnItsEndValue) {
    Probe<Vec2> vectors;
    Probe<Color> colours;
    Tween::Float(0.0f, 0.3f, 0.1f, probe.Setter())->SetEase(Ease::OutElastic);
    Tween::Vector({1, 2}, {0.1f, 0.7f}, 0.1f, vectors.Setter())->SetEase(Ease::InOutBack);
    Tween::Colour(Color::Black(), Color(0.3f, 0.6f, 0.9f, 0.1f), 0.1f, colours.Setter());
    engine.Tick(0.7f);
    EXPECT_EQ(probe.Values, (Floats{0.3f}));
    EXPECT_EQ(vectors.Values, (std::vector<Vec2>{{0.1f, 0.7f}}));
    EXPECT_EQ(colours.Values, (std::vector<Color>{Color(0.3f, 0.6f, 0.9f, 0.1f)}));
}

// A quarter of the way, y goes from 10 towards -10 and reaches 10 - 20 * 0.25 = 5. Alpha is
// interpolated like the other channels.
TEST_F(TweenTest, VectorAndColourTweensInterpolateEveryComponent) {
    Probe<Vec2> vectors;
    Probe<Color> colours;
    Tween::Vector({0, 10}, {4, -10}, 1.0f, vectors.Setter())->SetEase(Ease::Linear);
    Tween::Colour(Color(0, 0, 0, 0), Color(1, 0.5f, 0.25f, 1), 1.0f, colours.Setter())->SetEase(Ease::Linear);
    engine.Tick(0.25f);
    EXPECT_EQ(vectors.Last(), Vec2(1.0f, 5.0f));
    EXPECT_EQ(colours.Last(), Color(0.25f, 0.125f, 0.0625f, 0.25f));
}

// The second tween is made inside the first one's completion, while the runner is going through
// its tweens. It gets no value in that frame and the full 0.5 s of the next.
TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextOne) {
    Probe<float> second;
    Tween::Float(0.0f, 1.0f, 0.25f, probe.Setter())->OnComplete([&] {
        Tween::Float(0.0f, 1.0f, 1.0f, second.Setter())->SetEase(Ease::Linear);
    });
    engine.Tick(0.25f);
    EXPECT_TRUE(second.Values.empty());
    engine.Tick(0.5f);
    EXPECT_EQ(second.Values, (Floats{0.5f}));  // a full frame of progress on its first frame
}

TEST_F(TweenTest, ATweenMadeBeforeTheRunnerTicksStillWaitsForTheNextFrame) {
    // Waits run before the tweens in a frame; a tween they make must not move in that frame.
    Scheduler::Main().After(0.0, [&] { Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->SetEase(Ease::Linear); });
    engine.Tick(0.25f);
    EXPECT_TRUE(probe.Values.empty());
    engine.Tick(0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.25f}));
}

TEST_F(TweenTest, GetterTweenReadsItsStartWhenItStartsPlaying) {
    float source = 1.0f;
    Tween::FloatTo([&] { return source; }, 3.0f, 1.0f, probe.Setter())->SetEase(Ease::Linear).SetDelay(0.5f);
    engine.Tick(0.25f);
    source = 2.0f;  // changed during the delay
    // The first of these frames ends the delay and reads the source, by then 2. The tween then
    // runs from 2 to 3, adding 0.25 a frame; a start read at creation would have given 1.
    Frames(3, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{2.0f, 2.25f, 2.5f}));
}

TEST_F(TweenTest, OnUpdateRunsAfterEveryNewValue) {
    int updates = 0;
    Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->OnUpdate([&] {
        ++updates;
        // The sizes match only if the setter has run before the callback in the same frame.
        EXPECT_EQ(probe.Values.size(), static_cast<std::size_t>(updates));
    });
    // Two frames more than the tween needs: updates stop at four, with the last one for the end
    // value.
    Frames(6, 0.25f);
    EXPECT_EQ(updates, 4);
}

// With no duration there is no progress to work out: the setter gets the end value once and the
// start value is never sent.
TEST_F(TweenTest, ZeroDurationTweenCompletesOnItsFirstFrame) {
    Tween::Float(1.0f, 5.0f, 0.0f, probe.Setter())->OnComplete(log.Note("complete"));
    engine.Tick(0.016f);
    EXPECT_EQ(probe.Values, (Floats{5.0f}));
    EXPECT_EQ(log.Events.size(), 1u);
}

// --- loops ---

struct LoopCase {
    const char* Name;
    int Loops;
    LoopType Type;
    Ease Curve;
    Floats Expected;  // values at every 0.25 s of a 0..1 tween of 0.5 s per loop
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.Name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Two frames beyond the expected list show that no value follows the last loop. The completion
// count shows that OnComplete runs once for the whole tween, not once per loop.
TEST_P(TweenLoops, PlaysEachLoopAsItsTypeSays) {
    const LoopCase& c = GetParam();
    int completes = 0;
    Tween::Float(0.0f, 1.0f, 0.5f, probe.Setter())->SetEase(c.Curve).SetLoops(c.Loops, c.Type).OnComplete([&] {
        ++completes;
    });
    Frames(static_cast<int>(c.Expected.size()) + 2, 0.25f);
    EXPECT_EQ(probe.Values, c.Expected);
    EXPECT_EQ(completes, 1);
}

// A frame landing exactly on the border of two loops gives the end of the finished loop, not the
// start of the next, hence 1.0 and not 0.0 as the second value under Restart. Incremental starts
// each loop where the last one ended: the second runs from 1 to 2.
const LoopCase LOOP_CASES[] = {
    {"Restart", 3, LoopType::Restart, Ease::Linear, {0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}},
    {"Yoyo", 3, LoopType::Yoyo, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
    {"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, Ease::Linear, {0.5f, 1.0f, 0.5f, 0.0f}},
    {"Incremental", 3, LoopType::Incremental, Ease::Linear, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}},
    // Played back, the curve is the forward one mirrored in time: InQuad 0.25, then 0.25 again.
    {"YoyoMirrorsTheEase", 2, LoopType::Yoyo, Ease::InQuad, {0.25f, 1.0f, 0.25f, 0.0f}},
};

// The names become part of the test names, so each must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops, ::testing::ValuesIn(LOOP_CASES),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenTest, YoyoPlaysTheOutQuadCurveBackwards) {
    Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->SetLoops(2, LoopType::Yoyo);
    Frames(8, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.4375f, 0.75f, 0.9375f, 1.0f, 0.9375f, 0.75f, 0.4375f, 0.0f}));
}

TEST_F(TweenTest, DelayIsWaitedOnceNotBeforeEveryLoop) {
    // Six frames give five values: the first is spent waiting, the second ends the delay on 0, and
    // the remaining four play two loops of two frames each. A second wait would show up as a gap.
    Tween::Float(0.0f, 1.0f, 0.5f, probe.Setter())->SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2);
    Frames(6, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompletedAtTheEndOfTheirLoop) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(log.Note("complete"));
    // Passing true counts all loops, which for endless ones is infinite; without it the length of
    // one loop is returned.
    EXPECT_TRUE(std::isinf(t->Duration(true)));
    EXPECT_FLOAT_EQ(t->Duration(), 1.0f);
    // 24 s are 24 whole loops. Yoyo loops alternate, so the one that follows an even number of
    // them runs forward and completing it lands on 1, not on 0.
    Frames(96, 0.25f);
    EXPECT_TRUE(t->IsPlaying());
    engine.Tick(0.25f);  // 24.25 s: a forward loop, a quarter in
    EXPECT_FLOAT_EQ(probe.Last(), 0.25f);
    t->Complete();
    EXPECT_FLOAT_EQ(probe.Last(), 1.0f);
    EXPECT_EQ(log.Events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t->IsActive());
}

// --- kill, pause, restart ---

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->SetEase(Ease::Linear).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    engine.Tick(0.25f);
    t->Kill();
    // Long enough for the tween to have finished had it still been running.
    Frames(5, 0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.25f}));
    EXPECT_EQ(log.Events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    t->Kill(true);  // a dead tween stays dead
    EXPECT_EQ(log.Events.size(), 1u);
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndThenCompletesThenKills) {
    TweenPtr t = Tween::Float(0.0f, 8.0f, 1.0f, probe.Setter());
    t->SetDelay(2.0f).SetLoops(3, LoopType::Yoyo).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    engine.Tick(0.25f);  // still in the delay
    // Completing skips the rest of the delay and the loops in one jump, so the setter is called
    // once. With an even number of yoyo loops that value would be 0.
    t->Kill(true);
    EXPECT_EQ(probe.Values, (Floats{8.0f}));  // three yo-yo loops end on the end value
    EXPECT_EQ(log.Events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
}

TEST_F(TweenTest, PauseKeepsTheElapsedTimeAndPlayResumesFromIt) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->SetEase(Ease::Linear);
    engine.Tick(0.25f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());
    // A second of paused frames, which would have carried the tween to its end if they counted.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.25f);
    t->Play();
    engine.Tick(0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.25f, 0.5f}));
}

TEST_F(TweenTest, ATweenPausedBeforeItsFirstFrameStartsPaused) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->Pause();
    Frames(3, 0.25f);
    EXPECT_TRUE(probe.Values.empty());
    t->Play();
    engine.Tick(0.5f);
    // Halfway along the default OutQuad curve, 1 - 0.5² = 0.75. The three paused frames added
    // nothing.
    EXPECT_FLOAT_EQ(probe.Last(), 0.75f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(3, 0.25f);  // 0, 0.25, 0.5
    // Restart itself sends the start value, which is the first of the two zeros in a row below.
    // The second comes from the frame that ends the repeated delay.
    t->Restart();
    EXPECT_FLOAT_EQ(probe.Last(), 0.0f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.0f);
    engine.Tick(0.25f);  // the delay again
    engine.Tick(0.25f);
    EXPECT_EQ(probe.Values, (Floats{0.0f, 0.25f, 0.5f, 0.0f, 0.0f, 0.25f}));
}

// --- owners and callbacks during the tick ---

TEST_F(TweenTest, FreeingTheOwnerKillsTheTweenWithoutCompleting) {
    Node* node = engine.Scenes().PersistentScene().CreateNode("owner");
    TweenPtr t = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    t->SetOwner(node).OnComplete(log.Note("complete")).OnKill(log.Note("kill"));
    engine.Tick(0.25f);
    node->Destroy();
    engine.Tick(0.25f);  // runs this frame, freed at its end
    Frames(5, 0.25f);
    EXPECT_EQ(probe.Values.size(), 2u);
    // OnKill does run when an owner node is freed, unlike for a tween bound to a destroyed
    // component, which is dropped without a callback.
    EXPECT_EQ(log.Events, (std::vector<std::string>{"kill"}));
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ACallbackMayKillATweenThatHasNotRunYetThisFrame) {
    Probe<float> victim;
    TweenPtr second;
    // The handle is captured by reference because the second tween does not exist yet. Tweens play
    // in the order they were made, so this callback runs before the victim has had its first
    // value.
    Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter())->OnUpdate([&] {
        if (second) second->Kill();
    });
    second = Tween::Float(0.0f, 1.0f, 1.0f, victim.Setter());
    second->OnKill(log.Note("victim killed"));
    engine.Tick(0.25f);
    engine.Tick(0.25f);
    EXPECT_TRUE(victim.Values.empty());
    // The callback kills again in the second frame; on a dead tween that must not log a second
    // entry.
    EXPECT_EQ(log.Events, (std::vector<std::string>{"victim killed"}));
    EXPECT_EQ(probe.Values.size(), 2u);
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 1u);
}

// The kill comes after the first value was set, so that value stays the only one. The tween made
// in the same callback waits for the next frame and then shows 5 + 0.25.
TEST_F(TweenTest, ACallbackMayKillItsOwnTweenAndCreateOthers) {
    Probe<float> created;
    TweenPtr self;
    self = Tween::Float(0.0f, 1.0f, 1.0f, probe.Setter());
    self->OnUpdate([&] {
        self->Kill();
        Tween::Float(5.0f, 6.0f, 1.0f, created.Setter())->SetEase(Ease::Linear);
    });
    self->OnKill(log.Note("killed"));
    engine.Tick(0.25f);
    self.reset();  // only the runner and the callback's own copy remain
    engine.Tick(0.25f);
    EXPECT_EQ(probe.Values.size(), 1u);
    EXPECT_EQ(log.Events, (std::vector<std::string>{"killed"}));
    EXPECT_EQ(created.Values, (Floats{5.25f}));
}

// The runner is emptied while it is still going through its tweens. The second one must be killed
// without getting a value, even though its turn in that frame was still to come.
TEST_F(TweenTest, KillAllFromACallbackStopsEveryTweenAtOnce) {
    Probe<float> other;
    Tween::Float(0.0f, 1.0f, 0.25f, probe.Setter())->OnComplete([] { TweenRunner::Main().KillAll(); });
    Tween::Float(0.0f, 1.0f, 1.0f, other.Setter())->OnKill(log.Note("other killed"));
    engine.Tick(0.25f);
    engine.Tick(0.25f);
    EXPECT_TRUE(other.Values.empty());
    EXPECT_EQ(log.Events, (std::vector<std::string>{"other killed"}));
    EXPECT_EQ(TweenRunner::Main().ActiveCount(), 0u);
}

}  // namespace
