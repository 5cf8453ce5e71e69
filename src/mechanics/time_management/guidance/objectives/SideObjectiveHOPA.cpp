/*
 * Scores once for each HiddenObjectFound event on the game-wide hub, whichever object it reports;
 * the mechanic's own bus is not used.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveHOPA.h"

namespace TimeManagement {

void SideObjectiveHOPA::Init() {
    events.ListenHub(&Root::ROOT_EventManager::HiddenObjectFound, *this, [this](Root::HiddenObject* found) { OnHiddenObjectFound(found); });
    TM_SideObjective::Init();
}

void SideObjectiveHOPA::OnHiddenObjectFound(Root::HiddenObject*) { ScoreAndCheck(); }

}  // namespace TimeManagement
