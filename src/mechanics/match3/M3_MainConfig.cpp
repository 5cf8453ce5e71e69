#include "mechanics/match3/M3_MainConfig.h"

#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_Managers.h"

namespace Match3 {

void M3_MainConfig::Start() {
    if (M3_ConfigManager* config = M3_Managers::ConfigManager()) config->SetMainConfig(this);
}

}  // namespace Match3
