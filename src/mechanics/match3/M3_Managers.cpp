#include "mechanics/match3/M3_Managers.h"

#include "core/FindCachedIncludingInactive.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"

namespace Match3 {

M3_ConfigManager* M3_Managers::ConfigManager() { return Root::FindCachedOnceIncludingInactive<M3_ConfigManager>(); }
M3_EventManager* M3_Managers::EventManager() { return Root::FindCachedOnceIncludingInactive<M3_EventManager>(); }

}  // namespace Match3
