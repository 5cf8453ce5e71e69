/*
 * Translates the game's C++ values into the C records of the SDK library and carries the library's
 * callbacks back to the game. Configuration is deep-copied into heap records that the matching
 * destroy functions free, while key-value arrays only borrow their texts. A callback arrives at a
 * static trampoline, which copies its arguments and uses OneShot or Repeating to queue a call for
 * the dispatcher, so game code runs from the dispatcher's Update and not inside the library's
 * call. The slots live in the Binding and are read and written under its lock.
 */
#include "publishing/qmsdk/LibWrapperHelper.h"

#include <cstring>

#include "core/Reach.h"
#include "engine/core/Log.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/QuillmoorSDK.h"

namespace qmsdk {

namespace {

// The extra byte is the terminator, so "ab" takes 3 bytes. The caller owns the copy and must
// release it with delete[].
char* CopyText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void WarnNoDispatcher() {
    engine::Log::Warning(
        "QMSDK: [quillmoorsdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
        "'QuillmoorSDK.initialize()' method is called first");
}

// Takes the slot's callback (once) and queues a call of it; nothing when the slot is empty.
template <class Callback, class Call>
void OneShot(Callback LibWrapperHelper::Slots::*slot, Call call) {
    bool queued;
    {
        // One lock covers both taking the callback and queueing it, so two threads reporting the
        // same event cannot both take it; the second finds the slot empty and returns.
        std::lock_guard lock(Binding::Lock());
        Binding* binding = Binding::Attached();
        if (!binding || !(binding->slots.*slot)) return;
        Callback callback = std::move(binding->slots.*slot);
        // A moved-from std::function has an unspecified value, so the slot is cleared explicitly;
        // the emptiness test above relies on it.
        binding->slots.*slot = nullptr;
        queued = binding->EnqueueLocked([callback = std::move(callback), call] { call(callback); });
    }
    if (!queued) WarnNoDispatcher();
}

// Queues a call of whatever the slot holds when the call runs; the slot stays set.
template <class Callback, class Call>
void Repeating(Callback LibWrapperHelper::Slots::*slot, Call call) {
    bool queued;
    {
        std::lock_guard lock(Binding::Lock());
        Binding* binding = Binding::Attached();
        // An empty slot queues nothing, so a callback registered later does not receive this
        // event.
        if (!binding || !(binding->slots.*slot)) return;
        // Only the member pointer is captured. If callback A is replaced by B before the queue
        // runs, B gets the call.
        queued = binding->EnqueueLocked([slot, call] {
            Callback callback;
            {
                // The callback is copied under the lock and called outside it, so it can itself
                // register or dispatch, which take the same lock.
                std::lock_guard inner(Binding::Lock());
                if (Binding* now = Binding::Attached()) callback = now->slots.*slot;
            }
            if (callback) call(callback);
        });
    }
    if (!queued) WarnNoDispatcher();
}

}  // namespace

LibWrapperHelper::CKeyValueParams LibWrapperHelper::_toArrayOfCKeyValueParam(const KeyValueMap* map) {
    CKeyValueParams params;
    if (!map) return params;
    params.pairs.reserve(map->size());
    for (const auto& [key, value] : *map) params.pairs.push_back({key.c_str(), value.c_str()});
    return params;
}

const char** LibWrapperHelper::_toArrayOfCString(const std::vector<std::string>& list, uint32_t& count) {
    count = static_cast<uint32_t>(list.size());
    if (list.empty()) return nullptr;
    const char** array = new const char*[list.size()];
    for (size_t i = 0; i < list.size(); ++i) array[i] = CopyText(list[i]);
    return array;
}

// The count must be the one _toArrayOfCString gave, since the array has no end marker: a smaller
// one leaks texts and a larger one reads past the end.
void LibWrapperHelper::_freeArrayOfCString(const char** array, uint32_t count) {
    if (!array) return;
    for (uint32_t i = 0; i < count; ++i) delete[] array[i];
    delete[] array;
}

// Each text is a fresh copy, so the record does not depend on the config's lifetime. Release it
// with _destroyCAdConfigPtr, as a plain delete would leak the texts.
CAdConfig* LibWrapperHelper::_createCAdConfigPtr(const AdConfig& config) {
    auto* record = new CAdConfig{};
    record->enabled = config.enabled;
    record->interstitialFallbackEnabled = config.interstitialFallbackEnabled;
    record->canPlayWithNoFill = config.canPlayWithNoFill;
    record->canPlayWithCapReached = config.canPlayWithCapReached;
    record->loadRetryIntervalInSeconds = config.loadRetryIntervalInSeconds;
    record->maxNotLoadedYetErrorsInARow = config.maxNotLoadedYetErrorsInARow;
    record->androidInterstitialAdUnit = CopyText(config.androidInterstitialAdUnit);
    record->androidRewardedAdUnit = CopyText(config.androidRewardedAdUnit);
    record->iosInterstitialAdUnit = CopyText(config.iosInterstitialAdUnit);
    record->iosRewardedAdUnit = CopyText(config.iosRewardedAdUnit);
    record->testDevicesIdList = _toArrayOfCString(config.testDevicesIdList, record->testDevicesIdListSize);
    return record;
}

// Mirrors _createCAdConfigPtr: a text field added there needs its delete[] here.
void LibWrapperHelper::_destroyCAdConfigPtr(CAdConfig* record) {
    if (!record) return;
    delete[] record->androidInterstitialAdUnit;
    delete[] record->androidRewardedAdUnit;
    delete[] record->iosInterstitialAdUnit;
    delete[] record->iosRewardedAdUnit;
    _freeArrayOfCString(record->testDevicesIdList, record->testDevicesIdListSize);
    delete record;
}

CConfig* LibWrapperHelper::_createCConfigPtr(const Config& config) {
    auto* record = new CConfig{};
    record->ads = _createCAdConfigPtr(config.ads);
    record->debugMode = config.debugMode;
    record->logLevel = static_cast<uint8_t>(config.logLevel);
    record->crashReporterLogLevel = static_cast<uint8_t>(config.crashReporterLogLevel);
    // The slots are filled before the record reaches the library, so a callback raised during
    // initialisation finds its target. The config keeps its own copies.
    Register(&Slots::_externalOnMessageLogged, config.onMessageLogged);
    Register(&Slots::_externalOnConsentFlowFinished, config.onConsentFlowFinished);
    Register(&Slots::_externalOnInitialized, config.onInitialized);
    Register(&Slots::_externalOnGlobalIdUpdated, config.onGlobalIdUpdated);
    record->onMessageLogged = config.onMessageLogged ? &_internalCOnMessageLogged : nullptr;
    record->onConsentFlowFinished = config.onConsentFlowFinished ? &_internalCOnConsentFlowFinished : nullptr;
    record->onInitialized = config.onInitialized ? &_internalCOnInitialized : nullptr;
    record->onGlobalIdUpdated = config.onGlobalIdUpdated ? &_internalCOnGlobalIdUpdated : nullptr;
    return record;
}

// Frees the records only. The registered callbacks stay in their slots, because they may be called
// long after initialize has freed the record.
void LibWrapperHelper::_destroyCConfigPtr(CConfig* record) {
    if (!record) return;
    _destroyCAdConfigPtr(record->ads);
    delete record;
}

std::string LibWrapperHelper::_intPtrToString(const char* text) { return text ? std::string(text) : std::string(); }

void LibWrapperHelper::_internalCOnMessageLogged(uint8_t logLevel, const char* tag, const char* message, void*) {
    const auto level = static_cast<LogLevel>(logLevel);
    // The texts are copied now because the queued call runs later, when the library's pointers may
    // no longer be valid.
    Repeating(&Slots::_externalOnMessageLogged,
              [level, tag = _intPtrToString(tag), message = _intPtrToString(message)](const OnMessageLogged& callback) {
                  callback(level, tag, message);
              });
}

// A second report finds the slot empty and is ignored until a callback is registered again.
void LibWrapperHelper::_internalCOnConsentFlowFinished(uint8_t resultCode, void*) {
    const auto result = static_cast<ResultCode>(resultCode);
    OneShot(&Slots::_externalOnConsentFlowFinished, [result](const OnConsentFlowFinished& callback) { callback(result); });
}

void LibWrapperHelper::_internalCOnInitialized(void*) {
    OneShot(&Slots::_externalOnInitialized, [](const OnInitialized& callback) { callback(); });
}

void LibWrapperHelper::_internalCOnGlobalIdUpdated(const char* newGlobalId, void*) {
    Repeating(&Slots::_externalOnGlobalIdUpdated,
              [id = _intPtrToString(newGlobalId)](const OnGlobalIdUpdated& callback) { callback(id); });
}

// The three ad trampolines differ only in their slot. User data is ignored, so the function itself
// tells which kind of show was closed.
void LibWrapperHelper::_internalCOnAdClosed_showAd(uint8_t state, void*) {
    const auto presentation = static_cast<AdPresentationState>(state);
    OneShot(&Slots::_externalOnAdClosed_showAd, [presentation](const OnAdClosed& callback) { callback(presentation); });
}

void LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd(uint8_t state, void*) {
    const auto presentation = static_cast<AdPresentationState>(state);
    OneShot(&Slots::_externalOnAdClosed_showInterstitialAd,
            [presentation](const OnAdClosed& callback) { callback(presentation); });
}

void LibWrapperHelper::_internalCOnAdClosed_showRewardedAd(uint8_t state, void*) {
    const auto presentation = static_cast<AdPresentationState>(state);
    OneShot(&Slots::_externalOnAdClosed_showRewardedAd,
            [presentation](const OnAdClosed& callback) { callback(presentation); });
}

void LibWrapperHelper::_internalCOnPromotionClosed(void*) {
    OneShot(&Slots::_externalOnPromotionClosed, [](const OnPromotionClosed& callback) { callback(); });
}

// A replacement also applies to Repeating calls already queued, but not to queued OneShot calls,
// which carry their callback with them.
template <class Callback>
void LibWrapperHelper::Register(Callback Slots::*slot, Callback callback) {
    Binding& binding = Root::Reach<Binding>();
    std::lock_guard lock(Binding::Lock());
    binding.slots.*slot = std::move(callback);
}

template <class Callback>
bool LibWrapperHelper::IsRegistered(Callback Slots::*slot) {
    Binding& binding = Root::Reach<Binding>();
    std::lock_guard lock(Binding::Lock());
    return static_cast<bool>(binding.slots.*slot);
}

// The templates are defined in this file, so a callback type used from another file needs its
// instantiation here. OnPromotionClosed has no line of its own because it is the same type as
// OnInitialized, std::function<void()>, and may be explicitly instantiated only once.
template void LibWrapperHelper::Register(OnMessageLogged Slots::*, OnMessageLogged);
template void LibWrapperHelper::Register(OnConsentFlowFinished Slots::*, OnConsentFlowFinished);
template void LibWrapperHelper::Register(OnInitialized Slots::*, OnInitialized);
template void LibWrapperHelper::Register(OnGlobalIdUpdated Slots::*, OnGlobalIdUpdated);
template void LibWrapperHelper::Register(OnAdClosed Slots::*, OnAdClosed);
template bool LibWrapperHelper::IsRegistered(OnMessageLogged Slots::*);
template bool LibWrapperHelper::IsRegistered(OnConsentFlowFinished Slots::*);
template bool LibWrapperHelper::IsRegistered(OnInitialized Slots::*);
template bool LibWrapperHelper::IsRegistered(OnGlobalIdUpdated Slots::*);
template bool LibWrapperHelper::IsRegistered(OnAdClosed Slots::*);

}  // namespace qmsdk
