/*
 * Supplies interactions that take no time: the finish callback, when given, runs at once and the
 * routine ends.
 */
#include "mechanics/time_management/model/SimpleServicePoint.h"

namespace TimeManagement {

engine::Routine SimpleServicePoint::Interaction(TM_Operative* /*operative*/, std::function<void()> onFinish, TM_Mechanics* /*mechanics*/) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine SimpleServicePoint::UnlockNextTarget() { co_return; }

}  // namespace TimeManagement
