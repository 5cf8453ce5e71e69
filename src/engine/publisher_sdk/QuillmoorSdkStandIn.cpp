// The stand-in SDK: one process-wide instance, as a native SDK is, answering from its own thread.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/publisher_sdk/QuillmoorSdk.h"

// These functions are looked up by name at run time, so they need C linkage for unmangled names
// and default visibility to stay exported from a library built with hidden symbols.
#define QM_EXPORT extern "C" __attribute__((visibility("default")))

namespace engine::publisher_sdk {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

// Result codes by name, as the binding numbers them.
const char* const kResultNames[] = {"Unknown",       "Success",          "NotInitialized",        "NetworkError",
                                    "AlreadyDisplayed", "PromotionNotAvailable", "ProductNotAvailable", "AdsDisabled",
                                    "PlacementNotAvailable", "CapReached", "NotLoadedYet",          "NoFill",
                                    "ConsentDialogError"};
// Indexed by result code in step with kResultNames. Both are bounded by kResultCount, which is
// taken from the names alone, so a new code needs an entry at the same place in each.
const char* const kResultTexts[] = {"Unknown error",
                                    "Success",
                                    "The SDK is not initialized",
                                    "Network error",
                                    "Already displayed",
                                    "Promotion not available",
                                    "Product not available",
                                    "Ads are disabled",
                                    "Placement not available",
                                    "Cap reached",
                                    "Not loaded yet",
                                    "No fill",
                                    "Consent dialog error"};
constexpr uint8_t kResultCount = sizeof(kResultNames) / sizeof(kResultNames[0]);
// Each value is the index of its name in kResultNames, as kAdsDisabled 7 is for "AdsDisabled".
// Reordering the names would change the code AnswerCode finds for a script's text.
constexpr uint8_t kSuccess = 1, kNotInitialized = 2, kNetworkError = 3, kAlreadyDisplayed = 4, kAdsDisabled = 7,
                  kPlacementNotAvailable = 8;
// The presentation state handed to COnAdClosed: a rewarded ad ends with kCompletedWithReward, the
// other two kinds with kDismissed.
constexpr uint8_t kDismissed = 0, kCompletedWithReward = 1;
constexpr uint8_t kLogInfo = 4;

// The kinds index kShowNames, kReadyNames and adOpen_, so their order must match those arrays;
// kAdKinds stays last because it serves as the count.
enum AdKind { kGeneric, kInterstitial, kRewarded, kAdKinds };
const char* const kShowNames[] = {"showAd", "showInterstitialAd", "showRewardedAd"};
const char* const kReadyNames[] = {"isAdReady", "isInterstitialAdReady", "isRewardedAdReady"};

// What a script says; the defaults are an online SDK that answers every call.
struct Script {
    bool online = true;
    // No list is empty: ParseScript refuses that and NextAnswer relies on it. Element types are
    // not checked at parsing; one that does not fit its call makes the call fall back to its
    // ordinary answer.
    std::map<std::string, std::vector<Json>> answers;
    std::map<std::string, double> delays;
    std::set<std::string> lost;
    Json remoteConfig = Json::object();
    std::string record;
};

// Builds the script in a local and assigns it to out only at the end, so a refusal halfway through
// leaves out untouched. Unknown keys are ignored, while a known key of the wrong type refuses the
// whole script.
bool ParseScript(const std::string& text, Script& out) {
    Script script;
    if (text.empty()) {
        out = script;
        return true;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw that
    // would travel out through the C entry points.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    if (doc.contains("online")) {
        if (!doc["online"].is_boolean()) return false;
        script.online = doc["online"].get<bool>();
    }
    if (doc.contains("answers")) {
        if (!doc["answers"].is_object()) return false;
        for (auto& [call, answer] : doc["answers"].items()) {
            if (answer.is_array()) {
                // An empty list has no last answer to repeat, and the size() - 1 in NextAnswer
                // would wrap around.
                if (answer.empty()) return false;
                script.answers[call] = answer.get<std::vector<Json>>();
            } else {
                // A lone answer becomes a list of one, which NextAnswer then repeats for every
                // call.
                script.answers[call] = {answer};
            }
        }
    }
    if (doc.contains("delays")) {
        if (!doc["delays"].is_object()) return false;
        for (auto& [callback, seconds] : doc["delays"].items()) {
            if (!seconds.is_number() || seconds.get<double>() < 0) return false;
            script.delays[callback] = seconds.get<double>();
        }
    }
    if (doc.contains("lost")) {
        if (!doc["lost"].is_array()) return false;
        for (auto& name : doc["lost"]) {
            if (!name.is_string()) return false;
            script.lost.insert(name.get<std::string>());
        }
    }
    if (doc.contains("remoteConfig")) {
        if (!doc["remoteConfig"].is_object()) return false;
        script.remoteConfig = doc["remoteConfig"];
    }
    if (doc.contains("record")) {
        if (!doc["record"].is_string()) return false;
        script.record = doc["record"].get<std::string>();
    }
    out = std::move(script);
    return true;
}

// A file that cannot be opened reads as empty text, which ParseScript takes as the defaults and
// not as an error.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A callback due at a time: its effect on the SDK's state runs under the SDK's lock and says
// whether the callback still goes; the call runs unlocked. A lost callback has no call.
struct Pending {
    Clock::time_point at;
    // Breaks ties, so entries due at the same instant go out in the order they were scheduled.
    uint64_t order = 0;
    std::function<bool()> effect;
    std::function<void()> call;
    // 0 for every other entry. Promotion tokens start at 1, so erasing by token in
    // CloseActiveWebView cannot hit those.
    uint64_t webView = 0;  // the promotion whose timed close this is
};

// Public methods work under mutex_, and the private helpers that touch state expect it held,
// except Work, which takes it itself. No method calls the game directly: Schedule queues a
// Pending, and the worker thread delivers it with the lock released, so a callback may call back
// into the SDK without blocking on itself. A call's answer is decided at once; what it opened is
// closed later by the Pending's effect.
class StandIn {
public:
    // The lock is released before the join, because the worker has to take it again to see stop_.
    // A callback already running finishes first.
    ~StandIn() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            pending_.clear();
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    bool SetScript(const char* json) {
        std::lock_guard lock(mutex_);
        Script parsed;
        if (!ParseScript(json ? json : "", parsed)) return false;
        script_ = std::move(parsed);
        // Positions belong to the old script's lists, so the new ones start at their first answer.
        answerAt_.clear();
        // Initialize looks at the environment only while this is false: null opens that path, and
        // any text, even an empty one, closes it.
        scriptSet_ = json != nullptr;
        return true;
    }

    // The list is emptied first, so the worker finds nothing old to deliver while the wait gives
    // up the lock. Must not be called from a callback: delivering_ stays true until that callback
    // returns, so the wait would never end.
    void Reset() {
        std::unique_lock lock(mutex_);
        pending_.clear();
        initialized_ = false;
        std::fill(std::begin(adOpen_), std::end(adOpen_), false);
        webViewOpen_ = false;
        ++webViewToken_;
        config_ = Copied{};
        answerAt_.clear();
        idle_.wait(lock, [&] { return !delivering_; });
    }

    // Counts the callback in progress too, since Work has already taken it off the list; otherwise
    // a caller could read 0 while the game's function is still running. Message-logged callbacks
    // count as well.
    uint32_t PendingCallbacks() {
        std::lock_guard lock(mutex_);
        return static_cast<uint32_t>(pending_.size()) + (delivering_ ? 1u : 0u);
    }

    // After a first call nothing is ready yet: initialized_ turns true in the onInitialized
    // effect, and until then Show and Enforce answer NotInitialized unless the script says
    // otherwise. A null config still loads the environment's script but schedules nothing.
    void Initialize(const CConfig* config) {
        std::lock_guard lock(mutex_);
        if (!scriptSet_) {
            // A run that set no script of its own may name one in the environment.
            if (const char* path = std::getenv("QUILLMOOR_STANDIN_SCRIPT"); path && *path) {
                Script parsed;
                // A text that does not parse leaves the current script in place. scriptSet_ is set
                // either way, so later initialisations do not read the file again.
                if (ParseScript(ReadFile(path), parsed)) script_ = std::move(parsed);
            }
            scriptSet_ = true;
        }
        if (!config) return;
        // Copy what the SDK keeps: the caller frees the record when the call returns.
        config_ = Copied{};
        // A missing ads record counts as ads disabled.
        config_.adsEnabled = config->ads && config->ads->enabled;
        config_.logLevel = config->logLevel;
        config_.onMessageLogged = config->onMessageLogged;
        config_.onMessageLoggedUserData = config->onMessageLoggedUserData;
        config_.onConsentFlowFinished = config->onConsentFlowFinished;
        config_.onConsentFlowFinishedUserData = config->onConsentFlowFinishedUserData;
        config_.onInitialized = config->onInitialized;
        config_.onInitializedUserData = config->onInitializedUserData;
        config_.onGlobalIdUpdated = config->onGlobalIdUpdated;
        config_.onGlobalIdUpdatedUserData = config->onGlobalIdUpdatedUserData;
        Record({{"call", "initialize"}, {"adsEnabled", config_.adsEnabled}, {"logLevel", config_.logLevel}});
        // The lambdas hold their own copy, so a later Initialize that replaces config_ does not
        // change the functions or user data of callbacks already queued.
        const Copied callbacks = config_;
        // Scheduled ahead of the other two, so with equal delays onInitialized arrives first. The
        // entry is queued even when the game gave no callback, because its effect is what sets
        // initialized_.
        Schedule("onInitialized", 0.2, [this] {
            initialized_ = true;
            return true;
        },
                 callbacks.onInitialized ? std::function<void()>([callbacks] {
                     callbacks.onInitialized(callbacks.onInitializedUserData);
                 })
                                         : nullptr);
        if (callbacks.onConsentFlowFinished) {
            // The scripted result is drawn now and not at delivery, so each initialisation with
            // this callback uses one entry of the list.
            const uint8_t result = AnswerCode("onConsentFlowFinished", kSuccess);
            Schedule("onConsentFlowFinished", 0.2, nullptr, [callbacks, result] {
                callbacks.onConsentFlowFinished(result, callbacks.onConsentFlowFinishedUserData);
            });
        }
        if (callbacks.onGlobalIdUpdated) {
            Schedule("onGlobalIdUpdated", 0.2, nullptr, [callbacks] {
                callbacks.onGlobalIdUpdated("standin-global-id", callbacks.onGlobalIdUpdatedUserData);
            });
        }
        LogMessage("initialize");
    }

    // Returns whether a promotion was open. The game's close callback comes from the worker
    // thread, never from inside this call.
    bool CloseActiveWebView() {
        std::lock_guard lock(mutex_);
        const bool open = webViewOpen_;
        Record({{"call", "closeActiveWebView"}, {"answer", open}});
        if (!open) return false;
        webViewOpen_ = false;
        // Its timed close will not come now: this close is the one.
        std::erase_if(pending_, [&](const Pending& p) { return p.webView == webViewToken_; });
        ++webViewToken_;
        if (COnPromotionClosed closed = promotionClosed_) {
            void* userData = promotionUserData_;
            // Closed now, whatever delay the script gives timed closes.
            Schedule("onPromotionClosed", 0.0, nullptr, [closed, userData] { closed(userData); }, false);
        }
        return true;
    }

    // Draws on the script as the readiness calls do, but writes no record line.
    bool IsEnabled() {
        std::lock_guard lock(mutex_);
        return AnswerBool("isEnabled", AdsOn());
    }

    // By default this mirrors what Show needs: ads on, a placement named and no open ad of the
    // kind. A scripted boolean replaces that outright, so it can claim an ad is ready while Show
    // would still answer AlreadyDisplayed.
    bool IsReady(AdKind kind, const char* placementId) {
        std::lock_guard lock(mutex_);
        const bool ready = AdsOn() && placementId && *placementId && !adOpen_[kind];
        const bool answer = AnswerBool(kReadyNames[kind], ready);
        Record({{"call", kReadyNames[kind]}, {"placement", placementId ? placementId : ""}, {"answer", answer}});
        return answer;
    }

    // The first check that applies picks the fallback code, and a scripted answer overrides it,
    // even with Success before initialisation. Only Success opens the ad and schedules closed;
    // after any other result the game gets no callback. With the answers "NoFill", "Success", the
    // first call returns 11 and opens nothing, the second returns 1 and opens the ad, and a third
    // while it is open returns 4 without using up an answer.
    uint8_t Show(AdKind kind, const char* placementId, const CKeyValueParam* data, uint32_t count, COnAdClosed closed,
                 void* userData) {
        std::lock_guard lock(mutex_);
        uint8_t result;
        // One ad of a kind at a time, whatever the script says.
        if (adOpen_[kind])
            result = kAlreadyDisplayed;
        else if (!initialized_)
            result = AnswerCode(kShowNames[kind], kNotInitialized);
        else if (!script_.online)
            result = AnswerCode(kShowNames[kind], kNetworkError);
        else if (!config_.adsEnabled)
            result = AnswerCode(kShowNames[kind], kAdsDisabled);
        else if (!placementId || !*placementId)
            result = AnswerCode(kShowNames[kind], kPlacementNotAvailable);
        else
            result = AnswerCode(kShowNames[kind], kSuccess);
        Record({{"call", kShowNames[kind]},
                {"placement", placementId ? placementId : ""},
                {"trackingData", Pairs(data, count)},
                {"answer", Name(result)}});
        LogMessage(kShowNames[kind]);
        if (result != kSuccess) return result;
        adOpen_[kind] = true;
        const uint8_t state = kind == kRewarded ? kCompletedWithReward : kDismissed;
        // The effect frees the kind before closed is called, so the game can show its next ad of
        // that kind from inside the callback.
        Schedule("onAdClosed", 2.0, [this, kind] {
            adOpen_[kind] = false;
            return true;
        },
                 closed ? std::function<void()>([closed, userData, state] { closed(state, userData); }) : nullptr);
        return result;
    }

    void TrackEvent(const char* name, const CKeyValueParam* data, uint32_t count) {
        std::lock_guard lock(mutex_);
        Record({{"call", "trackEvent"}, {"name", name ? name : ""}, {"parameters", Pairs(data, count)}});
        LogMessage("trackEvent");
    }

    // Works like Show, but with a single web view for the whole SDK. The ads setting plays no
    // part, so promotions open with ads disabled.
    uint8_t Enforce(const CPromotionEvent* event, COnPromotionClosed closed, void* userData) {
        std::lock_guard lock(mutex_);
        uint8_t result;
        if (webViewOpen_)
            result = kAlreadyDisplayed;
        else if (!initialized_)
            result = AnswerCode("enforce", kNotInitialized);
        else if (!script_.online)
            result = AnswerCode("enforce", kNetworkError);
        else
            result = AnswerCode("enforce", kSuccess);
        Json record = {{"call", "enforce"}, {"answer", Name(result)}};
        if (event) {
            // Read by value: the record is packed, its fields unaligned.
            const uint8_t type = event->type, status = event->status, levelType = event->level.type;
            const uint32_t chapter = event->level.chapter, number = event->level.number;
            record["type"] = type;
            record["status"] = status;
            record["level"] = {chapter, number, levelType};
        }
        Record(record);
        LogMessage("enforce");
        if (result != kSuccess) return result;
        webViewOpen_ = true;
        promotionClosed_ = closed;
        promotionUserData_ = userData;
        // Each promotion gets a fresh token that its timed close captures, so that close can end
        // only the promotion it was made for and not a later one.
        const uint64_t token = ++webViewToken_;
        Pending* scheduled = Schedule(
            "onPromotionClosed", 2.0,
            [this, token] {
                // Closed earlier by closeActiveWebView (which calls back itself), or forgotten.
                if (token != webViewToken_) return false;
                webViewOpen_ = false;
                return true;
            },
            closed ? std::function<void()>([closed, userData] { closed(userData); }) : nullptr);
        // The pointer leads into pending_ and is usable here because mutex_ is still held and
        // nothing was scheduled in between. The token lets CloseActiveWebView find this entry and
        // erase it.
        if (Pending* timedClose = scheduled) timedClose->webView = token;
        return result;
    }

    // The getters want the matching JSON type and give the fallback otherwise: 2.5 read as a long
    // gives the fallback, while 3 read as a double gives 3.0. They record nothing and answer
    // before initialisation and offline too.
    int64_t LongValue(const char* key, int64_t fallback) {
        std::lock_guard lock(mutex_);
        const Json* value = Remote(key);
        return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
    }
    double DoubleValue(const char* key, double fallback) {
        std::lock_guard lock(mutex_);
        const Json* value = Remote(key);
        return value && value->is_number() ? value->get<double>() : fallback;
    }
    bool BooleanValue(const char* key, bool fallback) {
        std::lock_guard lock(mutex_);
        const Json* value = Remote(key);
        return value && value->is_boolean() ? value->get<bool>() : fallback;
    }
    // A null fallback becomes an empty text, so the result is never null.
    const char* StringValue(const char* key, const char* fallback) {
        std::lock_guard lock(mutex_);
        const Json* value = Remote(key);
        const std::string text = value && value->is_string() ? value->get<std::string>() : (fallback ? fallback : "");
        // The SDK owns the texts it hands out: each distinct one is kept for the process.
        return strings_.insert(text).first->c_str();
    }

private:
    struct Copied {
        bool adsEnabled = false;
        uint8_t logLevel = 0;
        COnMessageLogged onMessageLogged = nullptr;
        void* onMessageLoggedUserData = nullptr;
        COnConsentFlowFinished onConsentFlowFinished = nullptr;
        void* onConsentFlowFinishedUserData = nullptr;
        COnInitialized onInitialized = nullptr;
        void* onInitializedUserData = nullptr;
        COnGlobalIdUpdated onGlobalIdUpdated = nullptr;
        void* onGlobalIdUpdatedUserData = nullptr;
    };

    bool AdsOn() const { return initialized_ && script_.online && config_.adsEnabled; }

    static const char* Name(uint8_t code) { return code < kResultCount ? kResultNames[code] : "Unknown"; }

    // An array of [key, value] arrays, not an object, keeps the given order and any repeated keys.
    // Null data gives an empty array whatever count says, and null texts become empty ones.
    static Json Pairs(const CKeyValueParam* data, uint32_t count) {
        Json pairs = Json::array();
        for (uint32_t i = 0; data && i < count; ++i)
            pairs.push_back({data[i].key ? data[i].key : "", data[i].value ? data[i].value : ""});
        return pairs;
    }

    // The script's next answer for a call, the last one kept once the list is used up.
    const Json* NextAnswer(const std::string& call) {
        auto it = script_.answers.find(call);
        if (it == script_.answers.end()) return nullptr;
        // A call not seen before starts at 0. With two answers the indices used are 0, 1, 1 and so
        // on: the position keeps growing and min holds it at the last answer.
        size_t& at = answerAt_[call];
        const Json* answer = &it->second[std::min(at, it->second.size() - 1)];
        ++at;
        return answer;
    }
    // A text that is no result name gives the fallback, yet its entry is used up all the same.
    uint8_t AnswerCode(const std::string& call, uint8_t fallback) {
        const Json* answer = NextAnswer(call);
        if (!answer || !answer->is_string()) return fallback;
        for (uint8_t code = 0; code < kResultCount; ++code)
            if (*answer == kResultNames[code]) return code;
        return fallback;
    }
    bool AnswerBool(const std::string& call, bool fallback) {
        const Json* answer = NextAnswer(call);
        return answer && answer->is_boolean() ? answer->get<bool>() : fallback;
    }

    const Json* Remote(const char* key) const {
        // The contains check has to come first: on a const object operator[] cannot insert a
        // missing key, and reading one is undefined.
        if (!key || !script_.remoteConfig.contains(key)) return nullptr;
        return &script_.remoteConfig[key];
    }

    // The file is opened and closed for each entry, so a reader can follow along while the SDK
    // runs. Json sorts its keys, so a line does not show the fields in the order the caller gave
    // them.
    void Record(const Json& entry) {
        if (script_.record.empty()) return;
        std::ofstream out(script_.record, std::ios::app);
        Json line = {{"sdk", "quillmoorsdk"}};
        line.update(entry);
        out << line.dump() << '\n';
    }

    // A message-logged callback for each call, when the game listens at Info or above.
    void LogMessage(const char* call) {
        // Higher levels hear more: 4 and up get the messages, 0 to 3 none.
        if (!config_.onMessageLogged || config_.logLevel < kLogInfo) return;
        COnMessageLogged logged = config_.onMessageLogged;
        void* userData = config_.onMessageLoggedUserData;
        std::string message = std::string("call ") + call;
        // Queued rather than called here, because mutex_ is held and the game's logger may call
        // into the SDK.
        Schedule("onMessageLogged", 0.0, nullptr,
                 [logged, userData, message] { logged(kLogInfo, "QMSDK", message.c_str(), userData); });
    }

    // Under mutex_. A lost callback still has its effect (an ad closes) but never calls back.
    // The scheduled entry stays valid until the list changes; null when nothing was scheduled.
    Pending* Schedule(const std::string& callback, double defaultDelay, std::function<bool()> effect,
                      std::function<void()> call, bool scriptedDelay = true) {
        auto delay = script_.delays.find(callback);
        // A script with "onAdClosed": 0.5 closes an ad after 0.5 s instead of the 2.0 that Show
        // passes; with scriptedDelay false the default stands.
        const double seconds = !scriptedDelay || delay == script_.delays.end() ? defaultDelay : delay->second;
        Pending pending;
        pending.at = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        pending.order = ++order_;
        pending.effect = std::move(effect);
        if (script_.lost.count(callback)) {
            // Noted when scheduled, not when it would have come due, and only if the game gave a
            // function to lose.
            if (call) Record({{"callback", callback}, {"lost", true}});
        } else {
            pending.call = std::move(call);
        }
        // Nothing to change and nobody to tell, as with a lost onGlobalIdUpdated; queueing it
        // would only hold PendingCallbacks above 0.
        if (!pending.effect && !pending.call) return nullptr;
        pending_.push_back(std::move(pending));
        // The thread starts with the first entry and then blocks on mutex_, which the scheduling
        // method still holds.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
        // The worker may be asleep until a later entry's time and has to check whether this one is
        // due sooner.
        wake_.notify_all();
        return &pending_.back();
    }

    // Sleeps until the earliest entry is due and starts over after every wake: the list may have
    // changed or been emptied, stop_ may be set, or the wake may be spurious.
    void Work() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (pending_.empty()) {
                wake_.wait(lock);
                continue;
            }
            auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
                return a.at != b.at ? a.at < b.at : a.order < b.order;
            });
            // A copy: the list may grow (and move) while this waits.
            const Clock::time_point due = next->at;
            if (Clock::now() < due) {
                wake_.wait_until(lock, due);
                continue;
            }
            // Taken off the list before it runs, because the unlocked call may schedule more and
            // so move the vector's elements.
            Pending ready = std::move(*next);
            pending_.erase(next);
            const bool callBack = ready.effect ? ready.effect() : true;
            if (!callBack || !ready.call) continue;
            // Set before the lock is released, so Reset and PendingCallbacks cannot slip in
            // between and miss this call.
            delivering_ = true;
            lock.unlock();
            ready.call();
            lock.lock();
            delivering_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    // wake_ tells the worker of new entries or the stop; idle_ tells Reset that a delivery has
    // ended.
    std::condition_variable wake_, idle_;
    std::thread worker_;
    bool stop_ = false;
    bool delivering_ = false;
    std::vector<Pending> pending_;
    uint64_t order_ = 0;

    Script script_;
    bool scriptSet_ = false;
    std::map<std::string, size_t> answerAt_;
    Copied config_;
    bool initialized_ = false;
    bool adOpen_[kAdKinds] = {false, false, false};
    bool webViewOpen_ = false;
    uint64_t webViewToken_ = 0;
    // Set by each Enforce that succeeds and read only when webViewOpen_ was true, so Reset can
    // leave both as they are.
    COnPromotionClosed promotionClosed_ = nullptr;
    void* promotionUserData_ = nullptr;
    // Entries are never removed, and a set's nodes do not move as it grows, so each c_str() handed
    // out stays valid. A vector of strings would not give that.
    std::set<std::string> strings_;
};

// Made on first use, which the language keeps thread-safe for a local static, and destroyed at
// exit, when the destructor stops the worker.
StandIn& Sdk() {
    static StandIn sdk;
    return sdk;
}

// --- Tables ---
bool IsEnabled() { return Sdk().IsEnabled(); }
// The tables hold plain function pointers, which cannot carry an object, so these functions reach
// the instance through Sdk() and add the ad kind.
bool IsAdReady(const char* placementId) { return Sdk().IsReady(kGeneric, placementId); }
bool IsInterstitialAdReady(const char* placementId) { return Sdk().IsReady(kInterstitial, placementId); }
bool IsRewardedAdReady(const char* placementId) { return Sdk().IsReady(kRewarded, placementId); }
uint8_t ShowAd(const char* p, const CKeyValueParam* d, uint32_t n, COnAdClosed c, void* u) {
    return Sdk().Show(kGeneric, p, d, n, c, u);
}
uint8_t ShowInterstitialAd(const char* p, const CKeyValueParam* d, uint32_t n, COnAdClosed c, void* u) {
    return Sdk().Show(kInterstitial, p, d, n, c, u);
}
uint8_t ShowRewardedAd(const char* p, const CKeyValueParam* d, uint32_t n, COnAdClosed c, void* u) {
    return Sdk().Show(kRewarded, p, d, n, c, u);
}
void TrackEvent(const char* name, const CKeyValueParam* d, uint32_t n) { Sdk().TrackEvent(name, d, n); }
uint8_t Enforce(const CPromotionEvent* event, COnPromotionClosed c, void* u) { return Sdk().Enforce(event, c, u); }
int64_t GetLongValue(const char* key, int64_t fallback) { return Sdk().LongValue(key, fallback); }
double GetDoubleValue(const char* key, double fallback) { return Sdk().DoubleValue(key, fallback); }
const char* GetStringValue(const char* key, const char* fallback) { return Sdk().StringValue(key, fallback); }
bool GetBooleanValue(const char* key, bool fallback) { return Sdk().BooleanValue(key, fallback); }

// Filled by position, so the order must be that of CAdManagerFuncs. The three readiness functions
// share one signature, as do the three show functions, so a swap would compile and act on the
// wrong kind.
const CAdManagerFuncs kAdManager = {IsEnabled,          IsAdReady, IsInterstitialAdReady, IsRewardedAdReady, ShowAd,
                                    ShowInterstitialAd, ShowRewardedAd};
const CAppEventTrackerFuncs kAppEventTracker = {TrackEvent};
const CPromotionFuncs kPromotion = {Enforce};
const CRemoteConfigFuncs kRemoteConfig = {GetLongValue, GetDoubleValue, GetStringValue, GetBooleanValue};

}  // namespace
}  // namespace engine::publisher_sdk

using namespace engine::publisher_sdk;

QM_EXPORT void QuillmoorSDK_initialize(const CConfig* config) { Sdk().Initialize(config); }
QM_EXPORT bool QuillmoorSDK_closeActiveWebView() { return Sdk().CloseActiveWebView(); }
// The tables are constants, so the game may fetch them before initialising and keep the pointers
// while the library is loaded.
QM_EXPORT const CAdManagerFuncs* AdManager_Functions() { return &kAdManager; }
QM_EXPORT const CAppEventTrackerFuncs* AppEventTracker_Functions() { return &kAppEventTracker; }
QM_EXPORT const CPromotionFuncs* Promotion_Functions() { return &kPromotion; }
QM_EXPORT const CRemoteConfigFuncs* RemoteConfig_Functions() { return &kRemoteConfig; }
// Takes any byte: 13 and above give "Unknown error", the text of code 0. It needs neither the
// instance nor its lock.
QM_EXPORT const char* Types_toHumanReadableResultCode(uint8_t resultCode) {
    return resultCode < kResultCount ? kResultTexts[resultCode] : kResultTexts[0];
}

QM_EXPORT bool QuillmoorSDKStandIn_setScript(const char* json) { return Sdk().SetScript(json); }
QM_EXPORT void QuillmoorSDKStandIn_reset() { Sdk().Reset(); }
QM_EXPORT uint32_t QuillmoorSDKStandIn_pendingCallbacks() { return Sdk().PendingCallbacks(); }
