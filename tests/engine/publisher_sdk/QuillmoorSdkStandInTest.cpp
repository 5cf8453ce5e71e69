/*
 * Loads the publisher SDK library at run time, finds its C entry points by name and checks how it
 * answers and calls back. Each test gives the library a JSON script of delays, answers and lost
 * callbacks, initialises it, then waits until enough callbacks have been recorded. The callbacks
 * come from the library's own threads, so they go through a global pointer into a recorder guarded
 * by a mutex. The library's state belongs to the process and not to the fixture, which is why it
 * is reset before and after each test.
 */
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/publisher_sdk/QuillmoorSdk.h"

namespace {

using namespace engine::publisher_sdk;
using Clock = std::chrono::steady_clock;

// The numbers are part of the C interface: the show functions return them as plain bytes, and a
// change in the library must fail here.
constexpr uint8_t kSuccess = 1, kNotInitialized = 2, kAlreadyDisplayed = 4, kNoFill = 11;

// The library's entry points, looked up as a binding would.
struct Library {
    // RTLD_NOW resolves the library's undefined functions while loading, so an unresolved one
    // fails here and not in the middle of a test. RTLD_LOCAL keeps its symbols out of later
    // lookups by other libraries.
    void* handle = dlopen(QUILLMOORSDK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    template <class Fn>
    Fn Get(const char* name) const {
        // A null handle never reaches dlsym: on glibc that value equals RTLD_DEFAULT and would
        // search the whole program instead of this library.
        return handle ? reinterpret_cast<Fn>(dlsym(handle, name)) : nullptr;
    }
};

// What the library called back, and from which thread.
struct Heard {
    // Guards the three lists below. They grow together in Add, so index i means the same callback
    // in each of them.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    std::vector<Clock::time_point> times;
    void Add(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
        times.push_back(Clock::now());
    }
    size_t Size() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
};

// The callbacks are plain C functions and the tests pass null as their context, so this pointer is
// how they reach the current fixture's recorder. It must be set before the library can call back.
Heard* gHeard = nullptr;

void OnInitialized(void*) { gHeard->Add("initialized"); }
void OnConsent(uint8_t result, void*) { gHeard->Add("consent " + std::to_string(result)); }
void OnAdClosed(uint8_t state, void*) { gHeard->Add("ad closed " + std::to_string(state)); }
void OnPromotionClosed(void*) { gHeard->Add("promotion closed"); }

class QuillmoorSdkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(lib_.handle, nullptr) << dlerror();
        setScript_ = lib_.Get<QuillmoorSDKStandIn_setScript_fn>("QuillmoorSDKStandIn_setScript");
        reset_ = lib_.Get<QuillmoorSDKStandIn_reset_fn>("QuillmoorSDKStandIn_reset");
        pending_ = lib_.Get<QuillmoorSDKStandIn_pendingCallbacks_fn>("QuillmoorSDKStandIn_pendingCallbacks");
        initialize_ = lib_.Get<QuillmoorSDK_initialize_fn>("QuillmoorSDK_initialize");
        closeWebView_ = lib_.Get<QuillmoorSDK_closeActiveWebView_fn>("QuillmoorSDK_closeActiveWebView");
        auto ads = lib_.Get<AdManager_Functions_fn>("AdManager_Functions");
        auto promotion = lib_.Get<Promotion_Functions_fn>("Promotion_Functions");
        // Checks the entry points before the first of them is called, so a name that wasn't found
        // ends the set-up here instead of crashing on a null function pointer.
        ASSERT_TRUE(setScript_ && reset_ && pending_ && initialize_ && closeWebView_ && ads && promotion);
        ads_ = ads();
        promotion_ = promotion();
        ASSERT_TRUE(ads_ && promotion_);
        reset_();
        ASSERT_TRUE(setScript_(""));
        gHeard = &heard_;
    }
    void TearDown() override {
        // The order matters: the reset drops waiting callbacks first, because one that ran after
        // the next line would go through a null gHeard.
        reset_();
        gHeard = nullptr;
    }

    // Asks for two callbacks, initialised and consent, which is why most tests wait for a count of
    // 2 afterwards. The braces zero the fields that aren't set here.
    void Initialize(bool adsEnabled = true) {
        CAdConfig adConfig{};
        adConfig.enabled = adsEnabled;
        CConfig config{};
        config.ads = &adConfig;
        config.onInitialized = &OnInitialized;
        config.onConsentFlowFinished = &OnConsent;
        initialize_(&config);
    }
    // The count is the total recorded so far, not the number of new calls: after the two from
    // initialisation, WaitFor(3) waits for the first one that follows. It returns false on a
    // timeout, so callers assert on it.
    bool WaitFor(size_t count, double seconds = 5) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (heard_.Size() < count) {
            if (Clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Asks the library what it still has waiting, where WaitFor looks at what arrived. A lost
    // callback never raises the recorded count, so only this can tell that its time has passed.
    bool Idle(double seconds = 5) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (pending_() > 0) {
            if (Clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Library lib_;
    Heard heard_;
    QuillmoorSDKStandIn_setScript_fn setScript_ = nullptr;
    QuillmoorSDKStandIn_reset_fn reset_ = nullptr;
    QuillmoorSDKStandIn_pendingCallbacks_fn pending_ = nullptr;
    QuillmoorSDK_initialize_fn initialize_ = nullptr;
    QuillmoorSDK_closeActiveWebView_fn closeWebView_ = nullptr;
    const CAdManagerFuncs* ads_ = nullptr;
    const CPromotionFuncs* promotion_ = nullptr;
};

TEST_F(QuillmoorSdkStandInTest, InitialisesAfterAFifthOfASecondOnItsOwnThread) {
    const auto start = Clock::now();
    Initialize();
    ASSERT_TRUE(WaitFor(2));
    std::vector<std::string> calls = heard_.calls;
    // The two callbacks may arrive in either order, so a copy is sorted before comparing. The
    // recorder's own lists stay aligned by index.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"consent 1", "initialized"}));
    for (size_t i = 0; i < 2; ++i) {
        // The expected delay is 200 ms; the bound of 190 ms leaves a little room for timer
        // rounding. There is no upper bound, so a busy machine doesn't fail the test.
        EXPECT_GE(heard_.times[i] - start, std::chrono::milliseconds(190));
        EXPECT_NE(heard_.threads[i], std::this_thread::get_id());
    }
}

TEST_F(QuillmoorSdkStandInTest, AnAdClosesTwoSecondsAfterItShows) {
    ASSERT_TRUE(setScript_(R"({"delays": {"onInitialized": 0}})"));
    Initialize();
    ASSERT_TRUE(WaitFor(2));
    // Taken before the call, so the time spent inside it can only lengthen the measured wait. The
    // close is due after 2000 ms and 1950 ms is accepted.
    const auto shown = Clock::now();
    EXPECT_EQ(ads_->showInterstitialAd("interstitial_default", nullptr, 0, &OnAdClosed, nullptr), kSuccess);
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(heard_.calls[2], "ad closed 0");
    EXPECT_GE(heard_.times[2] - shown, std::chrono::milliseconds(1950));
}

TEST_F(QuillmoorSdkStandInTest, ShowsAnswerByStateAndScript) {
    // Before initialisation nothing shows.
    EXPECT_EQ(ads_->showInterstitialAd("interstitial_default", nullptr, 0, &OnAdClosed, nullptr), kNotInitialized);
    ASSERT_TRUE(setScript_(R"({"delays": {"onInitialized": 0, "onAdClosed": 30},
                               "answers": {"showRewardedAd": ["NoFill", "Success"]}})"));
    Initialize();
    ASSERT_TRUE(WaitFor(2));
    EXPECT_TRUE(ads_->isEnabled());
    EXPECT_EQ(ads_->showInterstitialAd("interstitial_default", nullptr, 0, &OnAdClosed, nullptr), kSuccess);
    EXPECT_EQ(ads_->showInterstitialAd("interstitial_default", nullptr, 0, &OnAdClosed, nullptr), kAlreadyDisplayed);
    // A list of answers goes one per call and its last one stays.
    EXPECT_EQ(ads_->showRewardedAd("rewarded", nullptr, 0, &OnAdClosed, nullptr), kNoFill);
    // The first rewarded call used up NoFill, so this one gets Success and opens the ad. The next
    // call gets Success from the list again, but the ad still being open turns the answer into
    // AlreadyDisplayed.
    EXPECT_EQ(ads_->showRewardedAd("rewarded", nullptr, 0, &OnAdClosed, nullptr), kSuccess);
    EXPECT_EQ(ads_->showRewardedAd("rewarded", nullptr, 0, &OnAdClosed, nullptr), kAlreadyDisplayed);
}

TEST_F(QuillmoorSdkStandInTest, WithoutAdsOrOnlineTheAnswersSaySo) {
    struct Case {
        const char* script;
        bool adsEnabled;
        uint8_t answer;
    };
    const Case cases[] = {
        {R"({"delays": {"onInitialized": 0}})", false, 7},                    // AdsDisabled
        {R"({"delays": {"onInitialized": 0}, "online": false})", true, 3},    // NetworkError
        {R"({"delays": {"onInitialized": 0}})", true, kSuccess},
    };
    for (const Case& c : cases) {
        // Each round starts from an uninitialised library and an empty record; without the clear,
        // WaitFor(2) would be met at once by the calls of the round before.
        reset_();
        heard_.calls.clear();
        ASSERT_TRUE(setScript_(c.script));
        Initialize(c.adsEnabled);
        ASSERT_TRUE(WaitFor(2));
        EXPECT_EQ(ads_->isEnabled(), c.answer == kSuccess) << c.script;
        // No close callback is passed, so the ad shown in the last case adds nothing to the
        // record.
        EXPECT_EQ(ads_->showAd("p", nullptr, 0, nullptr, nullptr), c.answer) << c.script;
    }
}

TEST_F(QuillmoorSdkStandInTest, ClosingTheWebViewClosesTheOpenPromotionOnce) {
    ASSERT_TRUE(setScript_(R"({"delays": {"onInitialized": 0, "onPromotionClosed": 30}})"));
    Initialize();
    ASSERT_TRUE(WaitFor(2));
    // With nothing open there is nothing to close, and the answer is false.
    EXPECT_FALSE(closeWebView_());
    const CPromotionEvent event{5, 0, {0, 0, 0}};
    EXPECT_EQ(promotion_->enforce(&event, &OnPromotionClosed, nullptr), kSuccess);
    EXPECT_EQ(promotion_->enforce(&event, &OnPromotionClosed, nullptr), kAlreadyDisplayed);
    EXPECT_TRUE(closeWebView_());
    // The first two entries come from initialisation, so the promotion's close is the third, at
    // index 2.
    ASSERT_TRUE(WaitFor(3));
    EXPECT_EQ(heard_.calls[2], "promotion closed");
    EXPECT_FALSE(closeWebView_());
    EXPECT_TRUE(Idle(1)) << "the timed close was dropped with the web view";
}

TEST_F(QuillmoorSdkStandInTest, LostCallbacksNeverArrive) {
    ASSERT_TRUE(setScript_(R"({"delays": {"onInitialized": 0, "onAdClosed": 0}, "lost": ["onInitialized", "onAdClosed"]})"));
    Initialize();
    // Waits for one call instead of two, because the script loses onInitialized and only the
    // consent result is delivered.
    ASSERT_TRUE(WaitFor(1));
    ASSERT_TRUE(Idle());
    // Nothing is pending any more, but a callback sent by mistake might still be on its way; the
    // pause gives it time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(heard_.calls, (std::vector<std::string>{"consent 1"}));
    // Initialised all the same: an ad shows, and its close is lost too.
    EXPECT_EQ(ads_->showInterstitialAd("p", nullptr, 0, &OnAdClosed, nullptr), kSuccess);
    ASSERT_TRUE(Idle());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(heard_.Size(), 1u);
    EXPECT_EQ(ads_->showInterstitialAd("p", nullptr, 0, &OnAdClosed, nullptr), kSuccess) << "the lost close still closed it";
}

TEST_F(QuillmoorSdkStandInTest, AScriptThatDoesNotParseIsRefusedAndTheOldOneStays) {
    ASSERT_TRUE(setScript_(R"({"online": false})"));
    // In order: unfinished JSON, an array at the top level, text where a boolean belongs, a
    // negative delay, an empty list of answers, and a number where a callback's name belongs.
    const char* bad[] = {"{", "[]", R"({"online": "no"})", R"({"delays": {"onAdClosed": -1}})", R"({"answers": {"x": []}})",
                         R"({"lost": [1]})"};
    for (const char* script : bad) EXPECT_FALSE(setScript_(script)) << script;
    ASSERT_TRUE(setScript_(R"({"online": false, "delays": {"onInitialized": 0}})"));
    Initialize();
    ASSERT_TRUE(WaitFor(2));
    EXPECT_FALSE(ads_->isEnabled()) << "still offline";
}

TEST_F(QuillmoorSdkStandInTest, AResetForgetsPendingCallbacks) {
    Initialize();
    // No delay is scripted here, so the callbacks are still a fifth of a second away and must be
    // counted as pending.
    EXPECT_GT(pending_(), 0u);
    reset_();
    EXPECT_EQ(pending_(), 0u);
    // Longer than the 200 ms after which the dropped callbacks would have come.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(heard_.Size(), 0u);
    // The reset takes back the initialisation as well as the callbacks.
    EXPECT_EQ(ads_->showAd("p", nullptr, 0, nullptr, nullptr), kNotInitialized);
}

TEST_F(QuillmoorSdkStandInTest, WithoutAScriptOfItsOwnItReadsTheOneTheEnvironmentNames) {
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's script.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standin_script_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"online": false, "delays": {"onInitialized": 0}})";
    ::setenv("QUILLMOOR_STANDIN_SCRIPT", file.c_str(), 1);
    struct Case {
        const char* ownScript;  // null: none of its own
        bool online;
    };
    // The second script says nothing about "online", yet the library is online: a script of its
    // own replaces the environment's one as a whole and isn't merged with it.
    const Case cases[] = {{nullptr, false}, {R"({"delays": {"onInitialized": 0}})", true}};
    for (const Case& c : cases) {
        reset_();
        heard_.calls.clear();
        ASSERT_TRUE(setScript_(c.ownScript));
        Initialize();
        ASSERT_TRUE(WaitFor(2));
        EXPECT_EQ(ads_->isEnabled(), c.online) << (c.ownScript ? c.ownScript : "environment");
    }
    ::unsetenv("QUILLMOOR_STANDIN_SCRIPT");
    std::filesystem::remove(file);
}

}  // namespace
