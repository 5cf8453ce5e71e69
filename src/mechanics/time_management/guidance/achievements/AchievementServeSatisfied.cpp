/*
 * Scores a point at payment when satisfaction is strictly above the threshold: with the limit at
 * 4.0, a customer at 4.1 counts and one at exactly 4.0 does not.
 */
#include "mechanics/time_management/guidance/achievements/AchievementServeSatisfied.h"

#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

void AchievementServeSatisfied::SubscribeToEvents() {
    ListenBus(&TM_EventManager::CustomerPaid, [this](TM_Customer* customer) { OnCustomerPaid(customer); });
}

void AchievementServeSatisfied::OnCustomerPaid(TM_Customer* customer) {
    if (customer && customer->satisfaction > FullHeartsAbove) Score(1, true);
}

}  // namespace TimeManagement
