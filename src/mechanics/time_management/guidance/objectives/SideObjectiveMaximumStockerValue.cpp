/*
 * Listens for restocks and fails the objective when a watched stocker then holds too much. The
 * count is checked only on a restock event, not continuously.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveMaximumStockerValue.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveMaximumStockerValue::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::StockerRestocked, *this, [this](TM_Stocker* stocker) { OnStockerRestocked(stocker); });
}

void SideObjectiveMaximumStockerValue::OnStockerRestocked(TM_Stocker* stocker) {
    if (!stocker || IsComplete()) return;
    if (!SideObjectiveNames::InListOrAny(stockerNames, stocker->GetGameObject().Name())) return;
    // The maximum itself is still allowed: with maximumValue 5, a restock to 5 passes and one to 6
    // fails.
    if (stocker->Count() > maximumValue) Complete(false);
}

}  // namespace TimeManagement
