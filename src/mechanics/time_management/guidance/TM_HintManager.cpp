#include "mechanics/time_management/guidance/TM_HintManager.h"

#include "core/FindCached.h"
#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

TM_HintManager* TM_Managers::HintManager() { return Root::FindCachedOnce<TM_HintManager>(); }

}  // namespace TimeManagement

namespace TimeManagement {

void TM_HintManager::Start() {}
void TM_HintManager::Update() {}
void TM_HintManager::ShowHint(engine::Component*, TM_Customer*, bool) {}

}  // namespace TimeManagement
