/*
 * Fails the objective as soon as a decrement leaves a watched stocker under the minimum. No
 * success is reported here: Init only sets succeedAtTimelineEnd on the base.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveMinimumStockerValue.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

void SideObjectiveMinimumStockerValue::Init() {
    ROOT_Objective::Init();
    succeedAtTimelineEnd = true;
    // Added once: a second Init before a Clear keeps the handlers it has.
    if (events.Listening()) return;
    events.Listen(&TM_EventManager::StockerDecrement, *this, [this](TM_Stocker* stocker) { OnStockerDecrement(stocker); });
}

void SideObjectiveMinimumStockerValue::OnStockerDecrement(TM_Stocker* stocker) {
    // Once the objective has ended, later decrements are ignored, so it completes from here at
    // most once.
    if (!stocker || IsComplete()) return;
    if (!SideObjectiveNames::InListOrAny(stockerNames, stocker->GetGameObject().Name())) return;
    // Strictly below: with minimumValue 3, a count of 3 goes on and 2 fails.
    if (stocker->Count() < minimumValue) Complete(false);
}

}  // namespace TimeManagement
