/*
 * Stores the scene's main and UI configurations as weak references, so the manager owns neither of
 * them.
 */
#include "mechanics/merge/MRG_ConfigManager.h"

#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_UIConfig.h"

namespace Merge {

void MRG_ConfigManager::SetMainConfig(MRG_MainConfig* config) { mainConfig_.Reset(config); }
void MRG_ConfigManager::SetUIConfig(MRG_UIConfig* config) { uiConfig_.Reset(config); }

}  // namespace Merge
