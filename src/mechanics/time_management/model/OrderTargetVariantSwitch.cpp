#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"

#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

OrderTargetSlot* OrderTargetVariantSwitch::GetSlot() const {
    for (const auto& slot : orderTargetSlots)
        if (OrderTargetSlot* s = slot.Get(); s && s->Enabled()) return s;
    return nullptr;
}

TM_OrderTarget* OrderTargetVariantSwitch::SetKey(engine::Vec3 /*setterPosition*/, Item* /*key*/, OrderTargetSlot* /*slot*/) { return nullptr; }

}  // namespace TimeManagement
