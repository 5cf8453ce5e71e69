#pragma once
#include "mechanics/time_management/model/TM_ServicePoint.h"

namespace TimeManagement {

// The service point of a simple service: the worker performs the service for a while, with
// an optional short exchange of plain texts, and may unlock a further target.
class SimpleServicePoint : public TM_ServicePoint {
public:
    engine::Routine Interaction(TM_Operative* operative, std::function<void()> onFinish, TM_Mechanics* mechanics) override;
    // Waits unlockDelay, then shows targetToUnlock and enables its collider.
    virtual engine::Routine UnlockNextTarget();
};

}  // namespace TimeManagement
