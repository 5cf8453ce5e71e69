#pragma once
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/PromotionEvent.h"
#include "publishing/qmsdk/Types.h"

namespace qmsdk {

// The SDK's own full-screen promotions.
class Promotion {
public:
    // Without a callback: clears an earlier one, so a close then calls nothing.
    static ResultCode enforce(const PromotionEvent& promoEvent);
    static ResultCode enforce(const PromotionEvent& promoEvent, OnPromotionClosed onPromotionClosed);
};

}  // namespace qmsdk
