/*
 * Exercises four small helpers apart from the game: a timer that runs actions, an object pool, a
 * value box and a queue that carries work to the main thread. The pool tests need a component
 * registered by type, since a pooled copy of an unregistered one comes out without it. The queue
 * tests step the world, because a frame is what drains the queue.
 */
#include <thread>

#include "CoreTestSupport.h"
#include "core/MainThreadActions.h"
#include "core/ObjectPool.h"
#include "core/Ref.h"
#include "core/Timer.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

using coretest::CoreFixture;

// The timer neither stops nor rewinds by itself. With an alert at 2.0 the updates bring it to 1.5,
// 3.0 and 4.5, so the action runs on the second and again on the third; only ResetTime takes it
// back below the alert.
TEST(TimerTest, RunsOnEveryUpdatePastTheAlertTime) {
    int runs = 0;
    Root::Timer timer(2.0f, [&] { ++runs; });
    EXPECT_FALSE(timer.UpdateTimer(1.5f));
    EXPECT_TRUE(timer.UpdateTimer(1.5f));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(timer.UpdateTimer(1.5f));
    EXPECT_EQ(runs, 2);
    timer.ResetTime(0);
    EXPECT_FALSE(timer.TimerExpired());
}

TEST(TimerTest, ZeroAlertExpiresAtOnceAndOnDestroyUnhooks) {
    int runs = 0;
    Root::Timer timer(0.0f, [&] { ++runs; });
    // A null action must not disturb the others: the next update still runs the one real action
    // once.
    timer.AddAction(nullptr);
    EXPECT_TRUE(timer.UpdateTimer(0));
    EXPECT_EQ(runs, 1);
    // OnDestroy drops the actions but not the timing, so the update still reports expiry while
    // runs stays at 1.
    timer.OnDestroy();
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(runs, 1);
}

class Label : public engine::Component {
public:
    int resets = 0;
};

class LabelPool : public Root::ObjectPool<Label> {
protected:
    // Counting the calls lets a test tell whether an object is cleared when it returns or when it
    // is handed out.
    void ClearObject(Label* l) override { ++l->resets; }
};

class PoolTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        engine::ComponentRegistry::Global().Register<Label>("CoreTestPoolLabel").Field("resets", &Label::resets);
    }
};

TEST_F(PoolTest, TemplateWhoseCopiesLoseTheComponentIsReported) {
    class Unregistered : public engine::Component {};
    auto* prefab = world_->CreateObject("Broken");
    prefab->AddComponent<Unregistered>();
    Root::ObjectPool<Unregistered> pool;
    engine::LogCapture capture;
    pool.Init(prefab, -1, 1, nullptr);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    EXPECT_TRUE(capture.Contains("lost its pooled component", engine::LogLevel::Error));
}

TEST_F(PoolTest, LimitStopsGrowingUntilACopyReturns) {
    auto* prefab = world_->CreateObject("LabelPrefab");
    prefab->AddComponent<Label>();
    auto* container = world_->CreateObject("Container");
    LabelPool pool;
    // Limit 2 with one copy made in advance: the first request takes that copy, the second makes
    // another, and the third gets null until one is returned.
    pool.Init(prefab, 2, 1, &container->GetTransform());
    EXPECT_EQ(pool.totalObjectsInPool.size(), 1u);
    Label* a = pool.GetFromPool();
    Label* b = pool.GetFromPool();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(a->gameObject()->Parent(), container);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    pool.ReturnToPool(a);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    const int resets = a->resets;
    EXPECT_EQ(pool.GetFromPool(), a);
    // Equal counts show that handing out a returned copy does not clear it a second time.
    EXPECT_EQ(a->resets, resets);
}

TEST_F(PoolTest, NegativeLimitGrowsWithoutEnd) {
    auto* prefab = world_->CreateObject("LabelPrefab");
    prefab->AddComponent<Label>();
    LabelPool pool;
    pool.Init(prefab, -1, 0, nullptr);
    // Nothing is made in advance here, so each of the five requests has to create its own copy.
    for (int i = 0; i < 5; ++i) EXPECT_NE(pool.GetFromPool(), nullptr);
    EXPECT_EQ(pool.totalObjectsInPool.size(), 5u);
}

TEST(RefTest, CarriesAValue) {
    Root::Ref<std::string> box("a");
    box.Value = "b";
    EXPECT_EQ(box.Value, "b");
}

class MainThreadActionsTest : public CoreFixture {};

TEST_F(MainThreadActionsTest, RunsEverythingQueuedInOrderOnTheMainThread) {
    auto* actions = world_->CreateObject("Actions")->AddComponent<Root::MainThreadActions>();
    std::vector<int> order;
    const auto mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread producer([&] {
        for (int i = 0; i < 3; ++i)
            actions->EnqueueMainThreadAction([&, i] {
                // i is captured by copy because the action runs after the loop has moved on. order
                // needs no lock, as the actions run on the main thread once the producer is
                // joined.
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
    });
    producer.join();
    actions->EnqueueMainThreadAction([&] {
        // The inner action joins the queue while it is being drained and still runs in the same
        // frame: one step is enough for the 9.
        actions->EnqueueMainThreadAction([&] { order.push_back(9); });  // queued during the drain
    });
    Steps(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadActionsTest, AFailingActionEndsTheFramesDrain) {
    engine::LogCapture capture;
    auto* actions = world_->CreateObject("Actions")->AddComponent<Root::MainThreadActions>();
    int ran = 0;
    actions->EnqueueMainThreadAction([] { throw std::runtime_error("nope"); });
    actions->EnqueueMainThreadAction([&] { ++ran; });
    Steps(1);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(capture.Contains("nope", engine::LogLevel::Error));
    // The action behind the throwing one was kept in the queue, and the next frame runs it.
    Steps(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
