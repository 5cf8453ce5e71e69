/*
 * Scores a simple service when it succeeded and both its customer and its place pass their lists.
 * The outcome is then offered to CompleteAtGoal.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeNSimpleServices.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

void SideObjectiveServeNSimpleServices::Init() {
    events.Listen(&TM_EventManager::SimpleServiceComplete, *this,
                  [this](TM_Customer* customer, OrderTargetSimple* place, bool success) { OnSimpleServiceComplete(customer, place, success); });
    TM_SideObjective::Init();
}

void SideObjectiveServeNSimpleServices::OnSimpleServiceComplete(TM_Customer* customer, OrderTargetSimple* place, bool success) {
    // A service without a customer or a place counts only where its list takes any.
    const bool customerCounts = customer ? SideObjectiveNames::InListOrAny(customers, customer->GetGameObject().Name()) : customers.empty();
    const bool placeCounts = place ? SideObjectiveNames::InListOrAny(places, place->GetGameObject().Name()) : places.empty();
    // Both filters must pass: with customers {"Anna"} and no places listed, Anna counts anywhere
    // and others nowhere.
    if (success && customerCounts && placeCounts) Score();
    // Not limited to matching services: once the count is at the goal, a failed service elsewhere
    // ends the objective as failed.
    CompleteAtGoal(success);
}

}  // namespace TimeManagement
