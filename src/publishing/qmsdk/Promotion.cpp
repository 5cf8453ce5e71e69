/*
 * Shows a promotion by passing the event to the library's promotion table as a native record. The
 * close callback is registered before the library is called, so a promotion that closes during the
 * call still finds it.
 */
#include "publishing/qmsdk/Promotion.h"

#include <memory>

#include "core/Reach.h"
#include "publishing/qmsdk/Binding.h"
#include "publishing/qmsdk/LibWrapperHelper.h"

namespace qmsdk {

ResultCode Promotion::enforce(const PromotionEvent& promoEvent) { return enforce(promoEvent, OnPromotionClosed{}); }

ResultCode Promotion::enforce(const PromotionEvent& promoEvent, OnPromotionClosed onPromotionClosed) {
    const CPromotionFuncs* table = Root::Reach<Binding>().promotion();
    // Stored also when empty, so an earlier callback cannot fire for this promotion; without
    // the library nothing will close, so nothing waits.
    LibWrapperHelper::Register(&LibWrapperHelper::Slots::_externalOnPromotionClosed,
                               table && table->enforce ? std::move(onPromotionClosed) : OnPromotionClosed{});
    if (!table || !table->enforce) return ResultCode::NotInitialized;
    auto record = std::make_unique<CPromotionEvent>();
    record->type = static_cast<uint8_t>(promoEvent.type);
    record->status = static_cast<uint8_t>(promoEvent.status);
    record->level.chapter = promoEvent.level.chapter;
    record->level.number = promoEvent.level.number;
    record->level.type = static_cast<uint8_t>(promoEvent.level.type);
    // The trampoline is passed even without a callback; a close then finds the slot empty and
    // calls nothing.
    return static_cast<ResultCode>(table->enforce(record.get(), &LibWrapperHelper::_internalCOnPromotionClosed, nullptr));
}

}  // namespace qmsdk
