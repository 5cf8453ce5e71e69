#include "mechanics/time_management/guidance/objectives/SideObjectiveServeCharacterNTimes.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"

// Which customer the level's objective is about is known only where the objective kinds are.
namespace TimeManagement {

bool TM_GameplayCore::SideObjectiveNamesCustomer(const std::string& customerObjectName) const {
    const auto* serve = dynamic_cast<const SideObjectiveServeCharacterNTimes*>(CurrentSideObjective());
    return serve && serve->NamesCustomer(customerObjectName);
}

}  // namespace TimeManagement
