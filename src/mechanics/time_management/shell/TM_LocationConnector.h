#pragma once
#include "engine/core/Weak.h"
#include "framework/BaseLocationConnector.h"

namespace TimeManagement {

class CustomerTarget;

// A location scene's connector: the level manager takes its three customer spots when it
// becomes the connector of the current level's location.
class TM_LocationConnector : public Mechanics::BaseLocationConnector {
public:
    engine::Weak<CustomerTarget> customerGlobalSpawnPoint;
    engine::Weak<CustomerTarget> customerGlobalDespawnPoint;
    engine::Weak<CustomerTarget> customerGlobalForceDespawnPoint;
};

}  // namespace TimeManagement
