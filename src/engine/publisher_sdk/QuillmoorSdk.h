#pragma once
// engine/publisher_sdk: a stand-in for the publisher's native SDK. It is built as a shared
// library of its own (quillmoorsdk) that the game never links: the game's binding loads it at
// run time and reaches it only through the C entry points and records declared here, which are
// the SDK's whole contract. Needs the standard library and, for its scripts, nlohmann JSON.
//
// The stand-in answers from its own thread, as the real SDK does: initialised 0.2 s after
// QuillmoorSDK_initialize, an ad or promotion closed 2 s (real time) after it was shown. A
// second show of one kind while one is open answers AlreadyDisplayed.
//
// Scripting (tests and `--publishing standin` runs): a JSON object, given as text through
// QuillmoorSDKStandIn_setScript, or read from the file named by the environment variable
// QUILLMOOR_STANDIN_SCRIPT when the library initialises without a script of its own:
//   "online":   false makes every show and enforce answer NetworkError and ads disabled
//               (default true);
//   "answers":  call name -> a result name ("NoFill", "AlreadyDisplayed", ...), a boolean for
//               the is... calls, or a list of them used one per call, the last one kept;
//   "delays":   callback name -> seconds before it arrives ("onInitialized" 0.2,
//               "onConsentFlowFinished" 0.2, "onAdClosed" 2, "onPromotionClosed" 2);
//   "lost":     callback names that never arrive (the call still answers);
//   "remoteConfig": key -> value for the remote configuration getters;
//   "record":   a file to which each call is appended as one JSON object a line.
// A script that does not parse is refused (false) and the previous one stays.

#include <cstdint>

namespace engine::publisher_sdk {

extern "C" {

// --- Callbacks the SDK calls, from any thread; the user data is what the caller gave ---
using COnMessageLogged = void (*)(uint8_t logLevel, const char* tag, const char* message, void* userData);
using COnConsentFlowFinished = void (*)(uint8_t resultCode, void* userData);
using COnInitialized = void (*)(void* userData);
using COnGlobalIdUpdated = void (*)(const char* newGlobalId, void* userData);
using COnAdClosed = void (*)(uint8_t presentationState, void* userData);
using COnPromotionClosed = void (*)(void* userData);

// --- Records; texts are zero-terminated UTF-8 that the SDK copies during the call ---
struct CKeyValueParam {
    const char* key;
    const char* value;
};

struct CAdConfig {
    bool enabled;
    bool interstitialFallbackEnabled;
    bool canPlayWithNoFill;
    bool canPlayWithCapReached;
    uint32_t loadRetryIntervalInSeconds;
    int32_t maxNotLoadedYetErrorsInARow;
    const char* androidInterstitialAdUnit;
    const char* androidRewardedAdUnit;
    const char* iosInterstitialAdUnit;
    const char* iosRewardedAdUnit;
    const char** testDevicesIdList;  // null when empty
    uint32_t testDevicesIdListSize;
};

struct CConfig {
    CAdConfig* ads;
    bool debugMode;
    uint8_t logLevel;
    uint8_t crashReporterLogLevel;
    COnMessageLogged onMessageLogged;
    void* onMessageLoggedUserData;
    COnConsentFlowFinished onConsentFlowFinished;
    void* onConsentFlowFinishedUserData;
    COnInitialized onInitialized;
    void* onInitializedUserData;
    COnGlobalIdUpdated onGlobalIdUpdated;
    void* onGlobalIdUpdatedUserData;
};

// Packed to single bytes: the promotion record is exactly 11 bytes.
#pragma pack(push, 1)
struct CLevel {
    uint32_t chapter;
    uint32_t number;
    uint8_t type;
};

struct CPromotionEvent {
    uint8_t type;
    uint8_t status;
    CLevel level;
};
#pragma pack(pop)

// --- Function tables the SDK returns; entries in this order ---
struct CAdManagerFuncs {
    bool (*isEnabled)();
    bool (*isAdReady)(const char* placementId);
    bool (*isInterstitialAdReady)(const char* placementId);
    bool (*isRewardedAdReady)(const char* placementId);
    uint8_t (*showAd)(const char* placementId, const CKeyValueParam* trackingData, uint32_t count, COnAdClosed onAdClosed,
                      void* userData);
    uint8_t (*showInterstitialAd)(const char* placementId, const CKeyValueParam* trackingData, uint32_t count,
                                  COnAdClosed onAdClosed, void* userData);
    uint8_t (*showRewardedAd)(const char* placementId, const CKeyValueParam* trackingData, uint32_t count,
                              COnAdClosed onAdClosed, void* userData);
};

struct CAppEventTrackerFuncs {
    void (*trackEvent)(const char* name, const CKeyValueParam* parameters, uint32_t count);
};

struct CPromotionFuncs {
    uint8_t (*enforce)(const CPromotionEvent* promoEvent, COnPromotionClosed onPromotionClosed, void* userData);
};

struct CRemoteConfigFuncs {
    int64_t (*getLongValue)(const char* key, int64_t defaultValue);
    double (*getDoubleValue)(const char* key, double defaultValue);
    const char* (*getStringValue)(const char* key, const char* defaultValue);
    bool (*getBooleanValue)(const char* key, bool defaultValue);
};

// --- Entry points, looked up by name: "QuillmoorSDK_initialize" and so on ---
using QuillmoorSDK_initialize_fn = void (*)(const CConfig* config);
using QuillmoorSDK_closeActiveWebView_fn = bool (*)();
using AdManager_Functions_fn = const CAdManagerFuncs* (*)();
using AppEventTracker_Functions_fn = const CAppEventTrackerFuncs* (*)();
using Promotion_Functions_fn = const CPromotionFuncs* (*)();
using RemoteConfig_Functions_fn = const CRemoteConfigFuncs* (*)();
using Types_toHumanReadableResultCode_fn = const char* (*)(uint8_t resultCode);

// --- The stand-in's own entry points (no real SDK has them) ---
// Replaces the script (see above): "" goes back to the defaults; null too, and lets the next
// initialisation read QUILLMOOR_STANDIN_SCRIPT again. False when refused.
using QuillmoorSDKStandIn_setScript_fn = bool (*)(const char* json);
// Forgets the initialisation, open ads and web views and every pending callback, and waits
// for a callback that is being delivered to return. The script stays.
using QuillmoorSDKStandIn_reset_fn = void (*)();
// Callbacks scheduled and not yet delivered, lost ones too (their effect, an ad or web view
// closing, is still to come); 0 once the stand-in has nothing left to do.
using QuillmoorSDKStandIn_pendingCallbacks_fn = uint32_t (*)();

}  // extern "C"

}  // namespace engine::publisher_sdk
