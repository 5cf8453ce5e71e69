#include "mechanics/time_management/guidance/TM_HintManager.h"

#include "core/FindCached.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

TM_HintManager* TM_Managers::HintManager() { return Root::FindCachedOnce<TM_HintManager>(); }

}  // namespace TimeManagement
