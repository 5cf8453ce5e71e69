#include "progress/AchievementGetDiamonds.h"


namespace Root {

void AchievementGetDiamonds::SubscribeToEvents() {
    Listen(&ROOT_EventManager::PremiumCurrencyEarned,
           [this](int amount, const std::string& a, const std::string& b) { OnDiamondsEarned(amount, a, b); });
}

void AchievementGetDiamonds::OnDiamondsEarned(int amount, const std::string&, const std::string&) {
    // The resources manager reports sizes of changes; anything else would count backwards.
    if (amount > 0) Score(amount, true);
}

}  // namespace Root
