/*
 * Checks how callbacks from the SDK's native side reach the game: a callback looks up its
 * registered handler in a slot, goes into a queue, and runs when the dispatcher drains that queue
 * in a world frame. QuillmoorSDK::initialize creates the dispatcher, so callbacks that come before
 * it are dropped with a warning. The tests call the native entry points directly, some from
 * threads of their own, then step the world and look at what ran. They cover the order of the
 * queue, callbacks that queue or throw, the slots, and the end of the world that holds the
 * dispatcher.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "publishing/qmsdk/AdManager.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/LibWrapperHelper.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "QmsdkTestSupport.h"

namespace {

using namespace qmsdk;

// The same text is expected from a plain dispatch and from a native callback, since both need the
// dispatcher.
constexpr const char* kNoDispatcher =
    "QMSDK: [quillmoorsdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
    "'QuillmoorSDK.initialize()' method is called first";

class QmsdkDispatcherTest : public qmsdktest::QmsdkFixture {
protected:
    // Initialised with a message listener; the stand-in's own messages stay off (level Fatal).
    void InitializeListening() {
        Config config;
        // An entry reads tag:message:level, for example "T:from thread 0:4". onMain_ turns false
        // at the first call on another thread and stays false, so one check at the end covers all
        // calls.
        config.onMessageLogged = [this](LogLevel level, const std::string& tag, const std::string& message) {
            heard_.push_back(tag + ":" + message + ":" + std::to_string(static_cast<int>(level)));
            onMain_ = onMain_ && std::this_thread::get_id() == mainThread_;
        };
        QuillmoorSDK::initialize(config);
        ASSERT_NE(QuillmoorSDK::_dispatcher(), nullptr);
    }

    std::vector<std::string> heard_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool onMain_ = true;
};

TEST_F(QmsdkDispatcherTest, CallbacksOfThreeThreadsRunInTheNextDrainInQueueOrder) {
    InitializeListening();
    // Each thread calls back in its turn, so the queue order is known.
    std::atomic<int> turn{0};
    std::vector<std::thread> threads;
    // Thread i spins until turn equals i and stores i + 1 only after its callback is queued. That
    // makes the queue order 0, 1, 2 although the calls come from three threads.
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&turn, i] {
            while (turn.load() != i) std::this_thread::yield();
            const std::string message = "from thread " + std::to_string(i);
            LibWrapperHelper::_internalCOnMessageLogged(4, "T", message.c_str(), nullptr);
            turn.store(i + 1);
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(heard_.empty()) << "nothing runs before the frame";
    Steps(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"T:from thread 0:4", "T:from thread 1:4", "T:from thread 2:4"}));
    EXPECT_TRUE(onMain_);
    Steps(2);
    EXPECT_EQ(heard_.size(), 3u) << "each runs once";
}

TEST_F(QmsdkDispatcherTest, ACallbackBeforeInitialisationIsLostWithAWarning) {
    engine::LogCapture capture;
    EXPECT_EQ(QuillmoorSDK::_dispatcher(), nullptr);
    bool ran = false;
    QuillmoorSDK::dispatch([&] { ran = true; });
    EXPECT_TRUE(capture.Contains(kNoDispatcher, engine::LogLevel::Warning));

    // A registered ad close that arrives before any initialisation: warned, lost, slot cleared.
    capture.Clear();
    bool closed = false;
    AdManager::showInterstitialAd("interstitial_default", nullptr, [&](AdPresentationState) { closed = true; });
    LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd(0, nullptr);
    EXPECT_TRUE(capture.Contains(kNoDispatcher, engine::LogLevel::Warning));
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnAdClosed_showInterstitialAd));

    // Initialising now creates the dispatcher, and the frames after it show that the two lost
    // callbacks were not kept for later.
    InitializeListening();
    Steps(3);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(closed);
}

TEST_F(QmsdkDispatcherTest, ACallbackQueuedDuringTheDrainRunsInTheNextFrame) {
    InitializeListening();
    std::vector<int> order;
    // A drain runs what was queued when it began: 1 and 2 share the first frame, and 3, queued by
    // the first callback, waits for the second. This differs from the publishing manager's own
    // queue, which runs one action per frame.
    QuillmoorSDK::dispatch([&] {
        order.push_back(1);
        QuillmoorSDK::dispatch([&] { order.push_back(3); });
    });
    QuillmoorSDK::dispatch([&] { order.push_back(2); });
    Steps(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Steps(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(QmsdkDispatcherTest, AFailingCallbackIsReportedAndTheRestStillRun) {
    InitializeListening();
    engine::LogCapture capture;
    int ran = 0;
    // The exception must be caught around the single callback. If it left the drain, the counter
    // queued behind it would not run in this frame.
    QuillmoorSDK::dispatch([] { throw std::runtime_error("broken handler"); });
    QuillmoorSDK::dispatch([&] { ++ran; });
    Steps(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains("broken handler", engine::LogLevel::Error));
}

TEST_F(QmsdkDispatcherTest, ANativeThreadIsNotHeldByARunningCallback) {
    InitializeListening();
    std::atomic<bool> nativeDone{false};
    bool sawNativeDone = false;
    QuillmoorSDK::dispatch([&] {
        // The drain runs unlocked: a native thread can queue while a callback is running.
        std::thread native([] { LibWrapperHelper::_internalCOnMessageLogged(4, "N", "queued meanwhile", nullptr); });
        // Joining here would hang if the drain held the queue's lock while running callbacks,
        // because the native thread needs the queue to finish. Its message comes too late for this
        // drain and is heard one frame later.
        native.join();
        nativeDone = true;
        sawNativeDone = true;
    });
    Steps(1);
    EXPECT_TRUE(sawNativeDone);
    EXPECT_TRUE(heard_.empty());
    Steps(1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"N:queued meanwhile:4"}));
}

TEST_F(QmsdkDispatcherTest, ARepeatingCallbackCallsWhatTheSlotHoldsWhenItRuns) {
    InitializeListening();
    // The message is queued while the first listener is in the slot, but the slot is read when the
    // callback runs. The replacement registered below therefore gets "first", and the old listener
    // hears nothing.
    LibWrapperHelper::_internalCOnMessageLogged(2, "T", "first", nullptr);
    std::vector<std::string> second;
    LibWrapperHelper::Register(&LibWrapperHelper::Slots::_externalOnMessageLogged,
                               OnMessageLogged([&](LogLevel, const std::string&, const std::string& m) { second.push_back(m); }));
    Steps(1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"first"}));
    LibWrapperHelper::_internalCOnMessageLogged(2, "T", "again", nullptr);
    Steps(1);
    EXPECT_EQ(second, (std::vector<std::string>{"first", "again"})) << "the slot stays set";
}

TEST_F(QmsdkDispatcherTest, AOneShotCallbackFiresOnceAndASecondInitialisationReusesTheDispatcher) {
    int initialised = 0;
    Config config;
    config.onInitialized = [&] { ++initialised; };
    QuillmoorSDK::initialize(config);
    QuillmoorSDK::Dispatcher* first = QuillmoorSDK::_dispatcher();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "QuillmoorSDK.Dispatcher");
    // Kept through scene loads.
    ASSERT_NE(first->GetGameObject().GetScene(), nullptr);
    EXPECT_EQ(first->GetGameObject().GetScene()->Name(), "DontDestroyOnLoad");
    // The first call uses up the handler, so the second finds none even though no frame has run in
    // between. A repeating callback such as the message listener keeps its slot.
    LibWrapperHelper::_internalCOnInitialized(nullptr);
    LibWrapperHelper::_internalCOnInitialized(nullptr);
    Steps(1);
    EXPECT_EQ(initialised, 1);

    QuillmoorSDK::initialize(config);
    EXPECT_EQ(QuillmoorSDK::_dispatcher(), first);
    // Counting the components in the world catches a second dispatcher that the pointer comparison
    // alone would not show.
    EXPECT_EQ(world_->FindObjectsOfType<QuillmoorSDK::Dispatcher>().size(), 1u);
}

TEST_F(QmsdkDispatcherTest, ACallbackAfterItsWorldIsGoneIsDropped) {
    bool ran = false;
    Config config;
    config.onInitialized = [&] { ran = true; };
    QuillmoorSDK::initialize(config);
    // The dispatcher lives in this world and goes with it, while the registered handler has not
    // been called yet.
    world_.reset();
    // The library's thread calling late must find nothing to call and nothing freed to touch.
    std::thread late([] { LibWrapperHelper::_internalCOnInitialized(nullptr); });
    late.join();
    // A new world gives the frames below something to run in. It starts without a dispatcher, so
    // the late callback has no way into it.
    world_ = std::make_unique<engine::World>();
    QuillmoorSDK::useLibrary(QUILLMOORSDK_LIBRARY);
    EXPECT_EQ(QuillmoorSDK::_dispatcher(), nullptr);
    Steps(2);
    EXPECT_FALSE(ran);
}

TEST(QmsdkVersionTest, VersionNumbersAndTexts) {
    int major = 0, minor = 0, patch = 0, build = 0;
    QuillmoorSDK::getVersion(major, minor, patch, build);
    EXPECT_EQ((std::vector<int>{major, minor, patch, build}), (std::vector<int>{5, 1, 0, 7}));
    // The short text leaves out the build number 7, which appears only in the verbose one.
    EXPECT_EQ(QuillmoorSDK::getVersionString(), "5.1.0");
    EXPECT_EQ(QuillmoorSDK::getVersionVerboseString(), "Quillmoor SDK v5.1.0 (build 7)");
}

}  // namespace
