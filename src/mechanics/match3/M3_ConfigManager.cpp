/*
 * Points the manager's weak reference at a configuration without owning it.
 */
#include "mechanics/match3/M3_ConfigManager.h"

#include "mechanics/match3/M3_MainConfig.h"

namespace Match3 {

void M3_ConfigManager::SetMainConfig(M3_MainConfig* config) { mainConfig_.Reset(config); }

}  // namespace Match3
