#include "progress/AchievementEarnCoins.h"


namespace Root {

void AchievementEarnCoins::SubscribeToEvents() {
    Listen(&ROOT_EventManager::VirtualCurrencyEarned,
           [this](int amount, const std::string& a, const std::string& b) { OnCoinsEarned(amount, a, b); });
}

void AchievementEarnCoins::OnCoinsEarned(int amount, const std::string&, const std::string&) {
    // The resources manager reports sizes of changes; anything else would count backwards.
    if (amount > 0) Score(amount, true);
}

}  // namespace Root
