/*
 * Scores a step and checks for success when a restocked stocker has the configured name, or on any
 * restock if countAllStockers is set.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveRestockNStockers.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_Stocker.h"

namespace TimeManagement {

void SideObjectiveRestockNStockers::Init() {
    events.Listen(&TM_EventManager::StockerRestocked, *this, [this](TM_Stocker* stocker) { OnStockerRestocked(stocker); });
    TM_SideObjective::Init();
}

void SideObjectiveRestockNStockers::OnStockerRestocked(TM_Stocker* stocker) {
    if (!stocker) return;
    // With countAllStockers the name is not compared, so stockerName may stay empty.
    if (countAllStockers || stocker->GetGameObject().Name() == stockerName) ScoreAndCheck();
}

}  // namespace TimeManagement
