/*
 * Checks the order in which a Hook calls its listeners and how Subscription objects control them.
 * A listener stays subscribed as long as its Subscription lives, so the tests keep the returned
 * objects in variables. The harder cases change the listener list while a raise is under way, or
 * let the hook die first.
 */
#include "engine/core/Hook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ringfort;

TEST(Hook, CallsListenersInSubscriptionOrderWithArguments) {
    Hook<int, std::string> hook;
    std::vector<std::string> calls;
    auto a = hook.Subscribe([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = hook.Subscribe([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    hook.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Hook, DestroyingTheSubscriptionUnsubscribes) {
    Hook<> hook;
    int count = 0;
    {
        auto sub = hook.Subscribe([&] { ++count; });
        hook.Raise();
        EXPECT_TRUE(hook.HasListeners());
    }
    hook.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(hook.HasListeners());
}

TEST(Hook, ListenerUnsubscribingItselfAndALaterOneDuringRaise) {
    Hook<> hook;
    std::vector<char> calls;
    // Declared ahead of the first listener so its lambda can capture it, and filled in further
    // down before any raise.
    Subscription second;
    Subscription first = hook.Subscribe([&] {
        calls.push_back('1');
        // The listener removes itself while it is still running, and the rest of its body must
        // still execute.
        first.Reset();
        second.Reset();  // a later listener gone mid-raise is not called
    });
    second = hook.Subscribe([&] { calls.push_back('2'); });
    auto third = hook.Subscribe([&] { calls.push_back('3'); });
    hook.Raise();
    hook.Raise();
    // The first raise calls 1, which removes itself and 2, and then 3; the second raise finds only
    // 3.
    EXPECT_EQ(calls, (std::vector<char>{'1', '3', '3'}));
    EXPECT_EQ(hook.ListenerCount(), 1u);
}

TEST(Hook, ListenerAddedDuringRaiseWaitsForTheNextRaise) {
    Hook<> hook;
    int late = 0;
    std::optional<Subscription> added;
    auto sub = hook.Subscribe([&] {
        // The check limits this to one added listener, so the second raise calls late exactly
        // once.
        if (!added) added = hook.Subscribe([&] { ++late; });
    });
    hook.Raise();
    EXPECT_EQ(late, 0);
    hook.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Hook, SubscriptionOutlivingItsHookIsHarmless) {
    Subscription sub;
    {
        Hook<> hook;
        sub = hook.Subscribe([] {});
        EXPECT_TRUE(sub.IsActive());
    }
    EXPECT_FALSE(sub.IsActive());
    sub.Reset();
}

TEST(Hook, MovedSubscriptionKeepsTheListener) {
    Hook<> hook;
    int count = 0;
    Subscription outer;
    {
        Subscription inner = hook.Subscribe([&] { ++count; });
        // inner is destroyed right after this and must no longer unsubscribe the listener, which
        // now belongs to outer.
        outer = std::move(inner);
    }
    hook.Raise();
    EXPECT_EQ(count, 1);
}
