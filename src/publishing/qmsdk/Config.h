/*
 * Holds the settings and callbacks a game fills in before it starts the SDK.
 * QuillmoorSDK::initialize hands a Config to LibWrapperHelper, which copies the values and texts
 * into native records and the callbacks into slots, so a later change to the Config has no effect
 * until it is passed again.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "publishing/qmsdk/Types.h"

namespace qmsdk {

// The game's callbacks; each slot holds one.
using OnMessageLogged = std::function<void(LogLevel logLevel, const std::string& tag, const std::string& message)>;
using OnConsentFlowFinished = std::function<void(ResultCode resultCode)>;
using OnInitialized = std::function<void()>;
using OnGlobalIdUpdated = std::function<void(const std::string& newGlobalId)>;
using OnAdClosed = std::function<void(AdPresentationState state)>;
using OnPromotionClosed = std::function<void()>;

// Ad settings passed at initialisation.
class AdConfig {
public:
    static constexpr bool kDefaultEnabled = false;
    static constexpr bool kDefaultInterstitialFallbackEnabled = true;
    static constexpr bool kDefaultCanPlayWithNoFill = true;
    static constexpr bool kDefaultCanPlayWithCapReached = true;
    static constexpr uint32_t kDefaultLoadRetryIntervalInSeconds = 10;
    static constexpr int32_t kDefaultMaxNotLoadedYetErrorsInARow = 2;

    // Off by default, so a game has to ask for ads; the other fields are passed on whatever this
    // says.
    bool enabled = kDefaultEnabled;
    bool interstitialFallbackEnabled = kDefaultInterstitialFallbackEnabled;
    bool canPlayWithNoFill = kDefaultCanPlayWithNoFill;
    bool canPlayWithCapReached = kDefaultCanPlayWithCapReached;
    uint32_t loadRetryIntervalInSeconds = kDefaultLoadRetryIntervalInSeconds;
    int32_t maxNotLoadedYetErrorsInARow = kDefaultMaxNotLoadedYetErrorsInARow;
    // The units of both platforms go into the native record; nothing here picks one by platform.
    std::string androidInterstitialAdUnit;
    std::string androidRewardedAdUnit;
    std::string iosInterstitialAdUnit;
    std::string iosRewardedAdUnit;
    std::vector<std::string> testDevicesIdList;
};

// The SDK's configuration; a fresh AdConfig with each.
class Config {
public:
    AdConfig ads;
    bool debugMode = false;
    LogLevel logLevel = LogLevel::Fatal;
    LogLevel crashReporterLogLevel = LogLevel::Warn;
    // An empty callback becomes a null pointer in the native record. This one and
    // onGlobalIdUpdated can run many times; the other two run at most once per registration.
    OnMessageLogged onMessageLogged;
    OnConsentFlowFinished onConsentFlowFinished;
    OnInitialized onInitialized;
    OnGlobalIdUpdated onGlobalIdUpdated;
};

}  // namespace qmsdk
