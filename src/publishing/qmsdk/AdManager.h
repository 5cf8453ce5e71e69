#pragma once
#include <string>

#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/KeyValueMap.h"
#include "publishing/qmsdk/Types.h"

namespace qmsdk {

// The SDK's ads. Each show registers its close callback in the slot of its kind, replacing
// an earlier one; the close runs on the main thread through the dispatcher.
class AdManager {
public:
    static bool isEnabled();
    static bool isAdReady(const std::string& placementId);
    static bool isInterstitialAdReady(const std::string& placementId);
    static bool isRewardedAdReady(const std::string& placementId);
    // trackingData may be null.
    static ResultCode showAd(const std::string& placementId, const KeyValueMap* trackingData, OnAdClosed onAdClosed);
    static ResultCode showInterstitialAd(const std::string& placementId, const KeyValueMap* trackingData,
                                         OnAdClosed onAdClosed);
    static ResultCode showRewardedAd(const std::string& placementId, const KeyValueMap* trackingData,
                                     OnAdClosed onAdClosed);
};

}  // namespace qmsdk
