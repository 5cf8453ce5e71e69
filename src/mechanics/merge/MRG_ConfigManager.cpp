#include "mechanics/merge/MRG_ConfigManager.h"

#include "mechanics/merge/MRG_MainConfig.h"

namespace Merge {

void MRG_ConfigManager::SetMainConfig(MRG_MainConfig* config) { mainConfig_.Reset(config); }

}  // namespace Merge
