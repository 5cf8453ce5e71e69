#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/KeyValueMap.h"
#include "publishing/qmsdk/NativeTypes.h"

namespace qmsdk {

// Converts the binding's records to the library's and back, and holds the registered
// callbacks. The slots belong to the current world and are read and written under the
// binding's lock, since the library's threads take and clear them.
class LibWrapperHelper {
public:
    // A map's pairs as the library takes them; the texts point into the map, which must
    // outlive the array. A missing or empty map gives no array (null) and a count of 0.
    struct CKeyValueParams {
        std::vector<CKeyValueParam> pairs;
        const CKeyValueParam* data() const { return pairs.empty() ? nullptr : pairs.data(); }
        uint32_t count() const { return static_cast<uint32_t>(pairs.size()); }
    };
    static CKeyValueParams _toArrayOfCKeyValueParam(const KeyValueMap* map);

    // Newly allocated texts and their array, in list order; an empty list gives null and 0.
    static const char** _toArrayOfCString(const std::vector<std::string>& list, uint32_t& count);
    static void _freeArrayOfCString(const char** array, uint32_t count);

    static CAdConfig* _createCAdConfigPtr(const AdConfig& config);
    static void _destroyCAdConfigPtr(CAdConfig* record);
    // Also stores the four callbacks in their slots (an empty one too) and puts a trampoline
    // in the record for each callback given, null for the others; user data is always null.
    static CConfig* _createCConfigPtr(const Config& config);
    static void _destroyCConfigPtr(CConfig* record);

    // A copy of a native text; null gives "".
    static std::string _intPtrToString(const char* text);
    // A copy of the text whose pointer stands in a field of a native record.
    template <class Record>
    static std::string _readString(const Record& record, const char* Record::*field) {
        return _intPtrToString(record.*field);
    }

    // --- Trampolines: the library calls these from any thread ---
    static void _internalCOnMessageLogged(uint8_t logLevel, const char* tag, const char* message, void* userData);
    static void _internalCOnConsentFlowFinished(uint8_t resultCode, void* userData);
    static void _internalCOnInitialized(void* userData);
    static void _internalCOnGlobalIdUpdated(const char* newGlobalId, void* userData);
    static void _internalCOnAdClosed_showAd(uint8_t state, void* userData);
    static void _internalCOnAdClosed_showInterstitialAd(uint8_t state, void* userData);
    static void _internalCOnAdClosed_showRewardedAd(uint8_t state, void* userData);
    static void _internalCOnPromotionClosed(void* userData);

    // --- Slots, each holding at most one callback; a new registration replaces the old ---
    struct Slots {
        OnMessageLogged _externalOnMessageLogged;
        OnConsentFlowFinished _externalOnConsentFlowFinished;
        OnInitialized _externalOnInitialized;
        OnGlobalIdUpdated _externalOnGlobalIdUpdated;
        OnAdClosed _externalOnAdClosed_showAd;
        OnAdClosed _externalOnAdClosed_showInterstitialAd;
        OnAdClosed _externalOnAdClosed_showRewardedAd;
        OnPromotionClosed _externalOnPromotionClosed;
    };
    // Stores a callback in the current world's slot under the lock.
    template <class Callback>
    static void Register(Callback Slots::*slot, Callback callback);
    // Whether the current world's slot holds a callback.
    template <class Callback>
    static bool IsRegistered(Callback Slots::*slot);
};

}  // namespace qmsdk
