#include "mechanics/merge/MRG_MainConfig.h"

#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_Managers.h"

namespace Merge {

void MRG_MainConfig::Start() {
    if (Merge::MRG_ConfigManager* config = MRG_Managers::MRG_ConfigManager()) config->SetMainConfig(this);
}

}  // namespace Merge
