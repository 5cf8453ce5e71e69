#pragma once
#include "framework/BaseMainManager.h"

namespace TimeManagement {

// The mechanic's root: the framework's start registers it and loads its sheets.
class TM_MainManager : public Mechanics::BaseMainManager {
public:
    // Run by the launcher after the balance reset: readies the order manager without
    // collecting order points, then waits one frame.
    engine::Routine LoadLocation() override;
    void InitManagers() {}

protected:
    void Init() override {}
};

}  // namespace TimeManagement
