/*
 * On start, passes a pointer to itself to the configuration manager, if one is found.
 */
#include "mechanics/match3/M3_MainConfig.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_ConfigManager.h"

namespace Match3 {

void M3_MainConfig::Start() {
    if (M3_ConfigManager* config = Root::Reach<M3_ConfigManager>()) config->SetMainConfig(this);
}

}  // namespace Match3
