/*
 * Passes ad queries and show requests to the publisher library through its table of function
 * pointers. The public methods differ only in which table entry, callback slot and trampoline they
 * pick; Ready and Show do the shared work. A missing library, table or entry gives false for a
 * query and NotInitialized for a show, so callers need no check of their own.
 */
#include "publishing/qmsdk/AdManager.h"

#include "core/Reach.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

namespace {

using Slots = LibWrapperHelper::Slots;
using ShowEntry = uint8_t (*CAdManagerFuncs::*)(const char*, const CKeyValueParam*, uint32_t, COnAdClosed, void*);
using ReadyEntry = bool (*CAdManagerFuncs::*)(const char*);

// The entry is a pointer to a member of the table, so one function serves the three readiness
// queries. Both the table and the function pointer inside it may be null.
bool Ready(ReadyEntry entry, const std::string& placementId) {
    const CAdManagerFuncs* table = Root::Reach<Binding>().adManager();
    return table && table->*entry ? (table->*entry)(placementId.c_str()) : false;
}

// The slot and the trampoline must be of the same kind as the entry: the close carries no user
// data, so the trampoline alone tells which callback is meant.
ResultCode Show(ShowEntry entry, OnAdClosed Slots::*slot, COnAdClosed trampoline, const std::string& placementId,
                const KeyValueMap* trackingData, OnAdClosed onAdClosed) {
    const CAdManagerFuncs* table = Root::Reach<Binding>().adManager();
    if (!table || !(table->*entry)) {
        // Nothing will ever close: keep no callback waiting for it.
        LibWrapperHelper::Register(slot, OnAdClosed{});
        return ResultCode::NotInitialized;
    }
    // Registered before the call: the library may close the ad before the call returns.
    LibWrapperHelper::Register(slot, std::move(onAdClosed));
    // A named local, so that the array behind data() lives until the library call returns.
    const LibWrapperHelper::CKeyValueParams params = LibWrapperHelper::_toArrayOfCKeyValueParam(trackingData);
    return static_cast<ResultCode>((table->*entry)(placementId.c_str(), params.data(), params.count(), trampoline, nullptr));
}

}  // namespace

bool AdManager::isEnabled() {
    const CAdManagerFuncs* table = Root::Reach<Binding>().adManager();
    return table && table->isEnabled ? table->isEnabled() : false;
}

bool AdManager::isAdReady(const std::string& placementId) { return Ready(&CAdManagerFuncs::isAdReady, placementId); }

bool AdManager::isInterstitialAdReady(const std::string& placementId) {
    return Ready(&CAdManagerFuncs::isInterstitialAdReady, placementId);
}

bool AdManager::isRewardedAdReady(const std::string& placementId) {
    return Ready(&CAdManagerFuncs::isRewardedAdReady, placementId);
}

// The caller's callback is moved into the slot of this kind, so ads of different kinds do not
// replace each other's callbacks.
ResultCode AdManager::showAd(const std::string& placementId, const KeyValueMap* trackingData, OnAdClosed onAdClosed) {
    return Show(&CAdManagerFuncs::showAd, &Slots::_externalOnAdClosed_showAd, &LibWrapperHelper::_internalCOnAdClosed_showAd,
                placementId, trackingData, std::move(onAdClosed));
}

ResultCode AdManager::showInterstitialAd(const std::string& placementId, const KeyValueMap* trackingData,
                                         OnAdClosed onAdClosed) {
    return Show(&CAdManagerFuncs::showInterstitialAd, &Slots::_externalOnAdClosed_showInterstitialAd,
                &LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd, placementId, trackingData, std::move(onAdClosed));
}

ResultCode AdManager::showRewardedAd(const std::string& placementId, const KeyValueMap* trackingData,
                                     OnAdClosed onAdClosed) {
    return Show(&CAdManagerFuncs::showRewardedAd, &Slots::_externalOnAdClosed_showRewardedAd,
                &LibWrapperHelper::_internalCOnAdClosed_showRewardedAd, placementId, trackingData, std::move(onAdClosed));
}

}  // namespace qmsdk
