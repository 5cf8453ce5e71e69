#include "mechanics/match3/M3_Managers.h"

#include "core/FindCachedIncludingInactive.h"
#include "mechanics/match3/M3_ConfigManager.h"

namespace Match3 {

M3_ConfigManager* M3_Managers::ConfigManager() { return Root::FindCachedOnceIncludingInactive<M3_ConfigManager>(); }

}  // namespace Match3
