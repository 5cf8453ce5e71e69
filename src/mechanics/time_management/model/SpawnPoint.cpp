#include "mechanics/time_management/model/SpawnPoint.h"

#include "core/CONSTANTS.h"

namespace TimeManagement {

void SpawnPoint::Start() { _debugMode = Root::CONSTANTS::IF_DEBUG_MODE(); }

}  // namespace TimeManagement
