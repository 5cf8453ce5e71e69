// The publisher's manager: its queue, its level numbers and a start-up that finds no SDK.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "content/StoryLevelSheetData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/QuillmoorSDK.h"

namespace {

// A bare world with just the manager in it, for what can be checked without an answering SDK. The
// world is declared before the pointer and owns the object that holds the manager.
class QuillmoorManager : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* holder = world.CreateObject("MainConfig");
        manager = holder->AddComponent<Root::QuillmoorPublishingManager>();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    engine::World world;
    Root::QuillmoorPublishingManager* manager = nullptr;
};

TEST_F(QuillmoorManager, QueuedActionsRunOnePerFrameInTheOrderTheyCame) {
    std::vector<int> ran;
    // Three actions need three frames, because the manager runs one per frame. The five frames at
    // the end leave two with an empty queue, which must pass without running anything again.
    for (int i = 0; i < 3; ++i) manager->EnqueueMainThreadAction([&ran, i] { ran.push_back(i); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    Frames(5);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(QuillmoorManager, AnActionMayQueueAnotherWhichRunsNextFrame) {
    int ran = 0;
    manager->EnqueueMainThreadAction([&] {
        ++ran;
        // This queues from inside a running action. It must neither block on the queue nor run
        // within the same frame, so the count is 1 after the first frame and 2 after the second.
        manager->EnqueueMainThreadAction([&] { ++ran; });
    });
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(1);
    EXPECT_EQ(ran, 2);
}

TEST_F(QuillmoorManager, ActionsFromSeveralThreadsAllRunOnTheMainThreadEachThreadsInItsOrder) {
    constexpr int kThreads = 4, kEach = 50;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Each thread has its own list, and the lists need no lock because the actions that fill them
    // are meant to run on the main thread. offMain is atomic so that it counts correctly even if
    // one does not.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                manager->EnqueueMainThreadAction([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Frames run while the threads still queue.
    for (int frame = 0; frame < 20; ++frame) Frames(1);
    for (auto& thread : threads) thread.join();
    // At one action per frame, 4 x 50 = 200 frames empty the queue however few of the 20 earlier
    // frames found something to run. The threads are joined first, so nothing is added after this.
    Frames(kThreads * kEach);
    EXPECT_EQ(offMain.load(), 0);
    // Order is checked within each thread's list only; how the threads mix depends on their
    // timing.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(QuillmoorManager, TheLevelLimitFollowsTheConfiguredLastLevel) {
    struct Case {
        const char* lastLevel;
        bool limited;
    };
    for (const Case& c : {Case{"", false}, Case{"2_3", true}}) {
        SCOPED_TRACE(c.lastLevel);
        // The same manager serves both cases, so the limit has to follow the field's present value
        // and not one remembered from an earlier call.
        manager->_lastLevel = c.lastLevel;
        EXPECT_EQ(manager->IsLimitedLevels(), c.limited);
        EXPECT_EQ(manager->LastLevel(), c.lastLevel);
    }
}

TEST_F(QuillmoorManager, TheEpisodeIsThePositionDividedByTheLevelsPerEpisodeRoundedUp) {
    struct Case {
        int position, perEpisode;
        const char* episode;
    };
    // Rounding up keeps position 20 of 10 in episode 2 and moves 21 to episode 3; 7 of 3 is 2.33
    // and gives 3. Position 0 stays at episode 0. With 0 levels per episode there is nothing to
    // divide by, and the position itself comes back, so 5 gives "5".
    const std::vector<Case> cases = {{1, 10, "1"}, {10, 10, "1"}, {11, 10, "2"}, {12, 10, "2"}, {20, 10, "2"}, {21, 10, "3"},
                                     {7, 3, "3"},  {0, 10, "0"},  {5, 0, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.perEpisode));
        Root::StoryLevelSheetData row;
        row.levelNumber = c.position;
        row.level = "1_1";
        manager->levelsPerEpisode = c.perEpisode;
        EXPECT_EQ(manager->GetEpisode(row), c.episode);
    }
}

TEST_F(QuillmoorManager, DetailedLoggingDecidesTheSdksLogLevelAndDebugMode) {
    struct Case {
        bool detailed;
        qmsdk::LogLevel level;
        bool debugMode;
    };
    for (const Case& c : {Case{false, qmsdk::LogLevel::Fatal, false}, Case{true, qmsdk::LogLevel::All, true}}) {
        SCOPED_TRACE(c.detailed);
        manager->detailedLogging = c.detailed;
        // The second case prepares the configuration again on the same manager, so a setting left
        // over from the first would show. The crash reporter's level stays at Warn in both.
        manager->PrepareQMSDKConfig();
        ASSERT_TRUE(manager->_qmsdkConfig);
        EXPECT_EQ(manager->_qmsdkConfig->logLevel, c.level);
        EXPECT_EQ(manager->_qmsdkConfig->debugMode, c.debugMode);
        EXPECT_EQ(manager->_qmsdkConfig->crashReporterLogLevel, qmsdk::LogLevel::Warn);
        EXPECT_TRUE(manager->_qmsdkConfig->onInitialized);
        // Only the initialised callback is registered.
        EXPECT_FALSE(manager->_qmsdkConfig->onMessageLogged);
        EXPECT_FALSE(manager->_qmsdkConfig->onConsentFlowFinished);
        EXPECT_FALSE(manager->_qmsdkConfig->onGlobalIdUpdated);
    }
}

TEST_F(QuillmoorManager, WithQmadsOffTheAdConfigurationIsDisabled) {
    manager->QMADS = false;
    // The flag is read while the configuration is prepared, so it has to be set before this call.
    manager->PrepareQMSDKConfig();
    EXPECT_FALSE(manager->_qmsdkConfig->ads.enabled);
    EXPECT_FALSE(manager->AdsActivated());
}

TEST_F(QuillmoorManager, AMissingSdkLibraryIsReportedAndStartUpGoesOnWithoutServicesOnce) {
    qmsdk::QuillmoorSDK::useLibrary("/nonexistent/libquillmoorsdk.so");
    engine::LogCapture log;
    manager->Init();
    // The flag stays set after the failed start. The second Init below adds no further warning.
    EXPECT_TRUE(manager->isInitializing);
    EXPECT_FALSE(manager->ServicesAvailable());
    EXPECT_TRUE(log.Contains("library is missing", engine::LogLevel::Warning));
    const int warnings = log.Count(engine::LogLevel::Warning);
    manager->Init();
    // At 1/60 s a frame, 700 frames make about 11.7 s of run time, more than the 10 s a start-up
    // waits.
    Frames(700);  // past the start-up's wait: nothing more to give up
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings);
}

}  // namespace
