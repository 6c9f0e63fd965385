#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <vector>

using namespace ringfort;

namespace {

// What one engine saw of its own clock and input after a few frames.
struct Seen {
    std::uint64_t Frames = 0;
    double Realtime = 0.0;
    bool KeyHeld = false;
    bool OtherKeyHeld = false;
    bool PointerHeld = false;
};

// Runs frames of frameSeconds on this thread's engine, holding key, meeting the other thread
// between frames so both engines are alive and ticking at once.
Seen RunFrames(int frames, float frameSeconds, Key key, Key otherKey, std::barrier<>& meet) {
    Engine engine(1);
    Input::FeedKey(key, true);
    if (key == Key::A) Input::FeedPointerButton({10, 10}, true);
    for (int i = 0; i < frames; ++i) {
        meet.arrive_and_wait();
        engine.Tick(frameSeconds);
    }
    meet.arrive_and_wait();
    return {Time::FrameCount(), Time::RealtimeSinceStartup(), Input::GetKey(key), Input::GetKey(otherKey),
            Input::PointerHeld()};
}

// Counts how often it was made and freed, and in which order it was freed.
template <int N>
struct Tracked {
    static inline int Made = 0;
    static inline std::vector<int>* Freed = nullptr;
    Tracked() { ++Made; }
    ~Tracked() {
        if (Freed) Freed->push_back(N);
    }
};

}  // namespace

TEST(EngineTest, ANewEngineStartsWithAFreshClockAndInput) {
    {
        Engine first(1);
        Input::FeedKey(Key::Space, true);
        Input::FeedPointerButton({5, 5}, true);
        for (int i = 0; i < 3; ++i) first.Tick(0.5f);
        ASSERT_EQ(Time::FrameCount(), 3u);
        ASSERT_TRUE(Input::GetKey(Key::Space));
    }
    Engine second(1);
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Input::HasHardwareKeyboard());
}

TEST(EngineTest, WithoutAnEngineTheClockAndInputReadAsUnstarted) {
    EXPECT_FALSE(Engine::HasInstance());
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), Time::DEFAULT_FIXED_DELTA_TIME);
    EXPECT_FALSE(Input::GetKey(Key::A));
}

TEST(EngineTest, EnginesOnTwoThreadsKeepTheirOwnClockAndInput) {
    std::barrier meet(2);
    Seen a, b;
    std::thread first([&] { a = RunFrames(5, 0.25f, Key::A, Key::B, meet); });
    std::thread second([&] { b = RunFrames(5, 0.5f, Key::B, Key::A, meet); });
    first.join();
    second.join();
    EXPECT_EQ(a.Frames, 5u);
    EXPECT_EQ(b.Frames, 5u);
    EXPECT_DOUBLE_EQ(a.Realtime, 1.25);
    EXPECT_DOUBLE_EQ(b.Realtime, 2.5);
    EXPECT_TRUE(a.KeyHeld);
    EXPECT_FALSE(a.OtherKeyHeld);
    EXPECT_TRUE(b.KeyHeld);
    EXPECT_FALSE(b.OtherKeyHeld);
    EXPECT_TRUE(a.PointerHeld);
    EXPECT_FALSE(b.PointerHeld);
    EXPECT_FALSE(Engine::HasInstance());  // neither engine belongs to this thread
}

TEST(EngineTest, LocalsAreMadeOncePerEngineAndFreedNewestFirst) {
    std::vector<int> freed;
    Tracked<1>::Freed = Tracked<2>::Freed = &freed;
    Tracked<1>::Made = Tracked<2>::Made = 0;
    {
        Engine engine(1);
        Tracked<1>* one = &engine.Local<Tracked<1>>();
        engine.Local<Tracked<2>>();
        EXPECT_EQ(&engine.Local<Tracked<1>>(), one);
        EXPECT_EQ(Tracked<1>::Made, 1);
        EXPECT_TRUE(freed.empty());
    }
    EXPECT_EQ(freed, (std::vector<int>{2, 1}));
    {
        Engine next(1);
        next.Local<Tracked<1>>();
        EXPECT_EQ(Tracked<1>::Made, 2);  // a new engine has its own
    }
    Tracked<1>::Freed = Tracked<2>::Freed = nullptr;
}

TEST(EngineTest, ASecondEngineOnTheSameThreadAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // engines start worker threads
    EXPECT_DEATH(
        {
            Engine first(1);
            Engine second(1);
        },
        "second engine");
}
