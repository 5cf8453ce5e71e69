/*
 * Start passes the settings component to the configuration manager, or does nothing without one.
 */
#include "mechanics/merge/MRG_MainConfig.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_ConfigManager.h"

namespace Merge {

void MRG_MainConfig::Start() {
    if (Merge::MRG_ConfigManager* config = Root::Reach<MRG_ConfigManager>()) config->SetMainConfig(this);
}

}  // namespace Merge
