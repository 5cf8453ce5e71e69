#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Event.h"

#include <atomic>
#include <thread>

using namespace engine;

namespace {

TEST(Event, AddAndRemoveDuringARaiseAreSafe) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = e.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        e.Remove(second);  // removed before its turn: not called
        e.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = e.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    calls.clear();
    e.Remove(first);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
}

TEST(Event, HandlerRemovingItselfDuringRaise) {
    Event<> e;
    int a = 0, b = 0;
    Subscription self;
    self = e.Add([&] {
        ++a;
        e.Remove(self);
    });
    e.Add([&] { ++b; });
    e.Raise();
    e.Raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, OwnedSubscriptionEndsWithItsOwner) {
    enginetest::TestWorld t;
    GameObject* o = t.world.CreateObject("Listener");
    auto* owner = o->AddComponent<enginetest::Recorder>();
    Event<> e;
    int calls = 0;
    e.Add(owner, [&] { ++calls; });
    e.Raise();
    t.world.Destroy(o);
    e.Raise();  // destroyed but not yet freed: never called
    t.Step();
    e.Raise();  // freed
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, AThrowingHandlerDoesNotStopTheOthers) {
    Event<const std::string&> e;
    std::vector<std::string> got;
    e.Add([&](const std::string& s) { got.push_back("a" + s); });
    e.Add([](const std::string&) { throw std::runtime_error("boom"); });
    e.Add([&](const std::string& s) { got.push_back("c" + s); });
    LogCapture log;
    e.Raise("!");
    EXPECT_EQ(got, (std::vector<std::string>{"a!", "c!"}));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST(Event, RemoveUnknownOrTwiceIsHarmless) {
    Event<> e;
    auto s = e.Add([] {});
    EXPECT_TRUE(e.Remove(s));
    EXPECT_FALSE(e.Remove(s));
    EXPECT_FALSE(e.Remove(Subscription{}));
    EXPECT_FALSE(e.HasHandlers());
}

TEST(Event, AddAndRemoveFromOtherThreadsWhileRaising) {
    Event<int> e;
    std::atomic<int> calls{0};
    e.Add([&](int) { ++calls; });  // stays throughout
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            while (!stop) {
                auto s = e.Add([&](int) { ++calls; });
                e.Remove(s);
            }
        });
    for (int i = 0; i < 2000; ++i) e.Raise(i);
    stop = true;
    for (auto& t : threads) t.join();
    EXPECT_GE(calls.load(), 2000);
    EXPECT_EQ(e.Count(), 1u);
}

}  // namespace
