#pragma once
// The records and tables that cross into the SDK library, as its C header declares them.
#include "engine/publisher_sdk/QuillmoorSdk.h"

namespace qmsdk {

using engine::publisher_sdk::CAdConfig;
using engine::publisher_sdk::CAdManagerFuncs;
using engine::publisher_sdk::CAppEventTrackerFuncs;
using engine::publisher_sdk::CConfig;
using engine::publisher_sdk::CKeyValueParam;
using engine::publisher_sdk::CLevel;
using engine::publisher_sdk::COnAdClosed;
using engine::publisher_sdk::COnConsentFlowFinished;
using engine::publisher_sdk::COnGlobalIdUpdated;
using engine::publisher_sdk::COnInitialized;
using engine::publisher_sdk::COnMessageLogged;
using engine::publisher_sdk::COnPromotionClosed;
using engine::publisher_sdk::CPromotionEvent;
using engine::publisher_sdk::CPromotionFuncs;
using engine::publisher_sdk::CRemoteConfigFuncs;

static_assert(sizeof(CPromotionEvent) == 11, "the promotion record is packed to 11 bytes");

}  // namespace qmsdk
