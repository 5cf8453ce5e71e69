#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
}

namespace Root {
class Text;
}

namespace TimeManagement {

// The small popup after a minigame played inside a level: one coin per star reached flies
// into the premium-currency counter, which counts up from the balance before the award.
// It closes by itself; the back key does not close it.
class TM_MinigameGameplayRewardPopup : public Root::Popup {
public:
    static constexpr float kCloseDelay = 1.75f;

    // --- Scene fields ---
    engine::Weak<engine::GameObject> _premiumCurrencyCounter, _premiumCurrencyContainer;
    engine::Weak<Root::Text> coinsLabel;
    std::vector<std::string> animationNames{"CollectCoin1", "CollectCoin2", "CollectCoin3"};

    // --- Per show ---
    int _premiumCurrencyCountOnLabel = 0;
    int _scorePerStar = 0;

    void Awake() override;

    using Root::Popup::Open;
    // Called once the earned amount is already in the balance. A second award while one
    // shows starts the show afresh.
    void Open(int premiumCurrencyEarned, int starsReached);
    // Not handled: the popup closes on its own.
    void Escape(bool& escapeHandled) override;

    // Hook of the coin clips: one star's share onto the label, never past the new balance.
    void IncrementCoinCountOnLabel();
    // The balance the label ends on.
    int TargetCount() const { return targetCount_; }

    // The current "premium_currency" balance; false when the resource is unknown.
    static bool TryGetPremiumCurrencyBalance(int& balance);

protected:
    // Sets the trigger on the popup's state machine; nothing without one.
    virtual void Trigger(const std::string& trigger);

private:
    engine::Routine PlayCoins(int starsReached);
    void ShowCount(int count);
    void RegisterHooks();

    int targetCount_ = 0;
    engine::RoutineHandle coins_;
    bool hooksRegistered_ = false;
};

}  // namespace TimeManagement
