#include "progress/AchievementSpendPremiumCurrency.h"


namespace Root {

void AchievementSpendPremiumCurrency::SubscribeToEvents() {
    Listen(&ROOT_EventManager::PremiumCurrencySpent,
           [this](int amount, const std::string& a, const std::string& b) { OnPremiumCurrencySpent(amount, a, b); });
}

void AchievementSpendPremiumCurrency::OnPremiumCurrencySpent(int amount, const std::string&, const std::string&) {
    // The resources manager reports sizes of changes; anything else would count backwards.
    if (amount > 0) Score(amount, true);
}

}  // namespace Root
